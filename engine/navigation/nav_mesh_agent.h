#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/math/types.h"

namespace engine {

namespace navigation_detail {
class AgentCrowd;
class NavigationWorld;
}  // namespace navigation_detail

// Walks its object along the navigation mesh, each frame on scaled time (so not at all at
// time scale 0), steering around the other agents of its surface when `avoidance` is on.
// It joins the mesh of the surface nearest its position once enabled. Calls that need a
// placed agent log an error naming the object and return false or the neutral value when
// it is disabled or off the mesh. A destination off the mesh goes to the nearest mesh point
// within 5 units; farther, or not finite, it is refused. Moving the transform from outside
// moves the agent there, its path kept.
class NavMeshAgent final : public Behaviour {
public:
    static constexpr float kDestinationSnapDistance = 5.0f;

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;
    bool avoidance = true;

    template <class F> void Fields(F& f) {
        f("speed", speed);
        f("angularSpeed", angularSpeed);
        f("acceleration", acceleration);
        f("stoppingDistance", stoppingDistance);
        f("radius", radius);
        f("height", height);
        f("updateRotation", updateRotation);
        f("avoidance", avoidance);
        if constexpr (std::is_same_v<F, FieldReader>) Validate(f);
    }

    ~NavMeshAgent() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isOnNavMesh() const;
    // A stopped agent halts where it is and keeps its path.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    // False when no path can start from here to there.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Moves the agent to the mesh point nearest `position` (within 5 units) without a path.
    bool Warp(const Vector3& position);
    // Along the path to its end: 0 without a path, infinite while the path is being found.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    Vector3 velocity() const;

private:
    friend class navigation_detail::NavigationWorld;
    friend class navigation_detail::AgentCrowd;

    void Validate(const FieldReader& f) const;
    bool Placed(const char* call) const;

    navigation_detail::AgentCrowd* crowd_ = nullptr;
    int slot_ = -1;
    bool stopped_ = false;
    bool hasDestination_ = false;
    Vector3 destination_{0.0f};
    Vector3 written_{0.0f};  // where the agent last put its transform
};

}  // namespace engine
