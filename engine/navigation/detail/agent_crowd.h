#pragma once
#include <memory>
#include <vector>

#include "engine/math/types.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

namespace engine {
class NavMeshAgent;
}

namespace engine::navigation_detail {

// The agents walking one surface's mesh: places them, asks for their paths and moves them
// together so they steer around each other. Slots are the crowd's; an agent knows its own.
class AgentCrowd {
public:
    static constexpr int kCapacity = 512;

    AgentCrowd(dtNavMesh& mesh, dtNavMeshQuery& query, float surfaceRadius);
    ~AgentCrowd();
    AgentCrowd(const AgentCrowd&) = delete;
    AgentCrowd& operator=(const AgentCrowd&) = delete;

    // The mesh point nearest `position` an agent of this size stands on, if any.
    bool Nearest(const Vector3& position, const Vector3& halfExtents, Vector3& found) const;
    // Joins the agent at the mesh point nearest its position; false when none is near or the crowd is full.
    bool Add(NavMeshAgent& agent, const Vector3& position);
    void Remove(NavMeshAgent& agent);
    // Every agent leaves, as when the mesh is baked anew.
    void RemoveAll();

    bool RequestTarget(NavMeshAgent& agent, const Vector3& target, Vector3& snapped);
    void ResetTarget(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);

    bool OnMesh(const NavMeshAgent& agent) const;
    bool Pending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    float Remaining(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;

    // One step of `dt` seconds of scaled time: settings in, movement, transforms out.
    void Update(float dt);

private:
    void ApplySettings(NavMeshAgent& agent);
    // The distance to the end over the corners the crowd looked ahead; the whole remaining
    // distance when the last of them is the end, else a lower bound of it.
    float CornerDistance(const NavMeshAgent& agent, bool& complete) const;
    void WriteBack(NavMeshAgent& agent, float dt);

    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    dtNavMeshQuery& query_;
    std::vector<NavMeshAgent*> members_;
};

}  // namespace engine::navigation_detail
