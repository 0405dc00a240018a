#pragma once
#include <memory>
#include <vector>

#include "engine/engine_module.h"
#include "engine/math/types.h"
#include "engine/navigation/detail/surface_mesh.h"

namespace engine {
class NavMeshAgent;
class NavMeshSurface;
}  // namespace engine

namespace engine::navigation_detail {

// The engine module behind navigation: the enabled surfaces with their meshes, and the
// enabled agents. After each frame's updates it bakes what waits, rebakes moved scenery,
// places agents and moves them on scaled time.
class NavigationWorld final : public EngineModule {
public:
    static NavigationWorld& Current();

    void AfterUpdate() override;

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void Rebake(NavMeshSurface& surface);
    const SurfaceMesh* MeshOf(const NavMeshSurface& surface) const;
    // Bakes the surfaces that wait, so queries see them; returns the meshes in enabling order.
    const std::vector<std::unique_ptr<SurfaceMesh>>& Meshes();

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    // Bakes what waits and joins the agent to the nearest mesh; false when it stays off.
    bool Place(NavMeshAgent& agent);

private:
    void BakeWaiting();
    void Detach(SurfaceMesh& mesh);
    // Follows a transform moved by someone else: the agent stands there, its path kept.
    void FollowTransform(NavMeshAgent& agent);

    std::vector<std::unique_ptr<SurfaceMesh>> meshes_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine::navigation_detail
