/*
 * Holds the surface meshes and the agents and brings them up to date once a frame. The meshes are
 * owned here, while the agents are plain pointers that must be removed before they die. An agent's
 * `crowd_` tells whether it stands on a mesh; one without is tried again each frame. Agents leave
 * a crowd before its mesh is rebuilt or dropped.
 */
#include "engine/navigation/detail/navigation_world.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/schedule/time.h"

namespace engine::navigation_detail {

namespace {

// Farther than this from where the agent last put it, the transform was moved from outside.
constexpr float kMovedFromOutside = 1e-3f;

}  // namespace

NavigationWorld& NavigationWorld::Current() { return Engine::Current().Module<NavigationWorld>(); }

// The order matters: meshes are baked and repaired first, agents are then placed on the result,
// and the crowds step last with every agent where its transform says.
void NavigationWorld::AfterUpdate() {
    BakeWaiting();
    for (const auto& mesh : meshes_) mesh->Watch();
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowd_)
            FollowTransform(*agent);
        else
            Place(*agent);
    }
    for (const auto& mesh : meshes_)
        if (AgentCrowd* crowd = mesh->crowd()) crowd->Update(Time::deltaTime);
}

void NavigationWorld::AddSurface(NavMeshSurface& surface) {
    if (!MeshOf(surface)) meshes_.push_back(std::make_unique<SurfaceMesh>(surface));
}

void NavigationWorld::RemoveSurface(NavMeshSurface& surface) {
    std::erase_if(meshes_, [&](const std::unique_ptr<SurfaceMesh>& mesh) {
        if (mesh->owner() != &surface) return false;
        // Agents must leave while the crowd still exists, as erasing the entry destroys it.
        Detach(*mesh);
        return true;
    });
}

void NavigationWorld::Rebake(NavMeshSurface& surface) {
    for (const auto& mesh : meshes_)
        if (mesh->owner() == &surface) {
            // Bake destroys the crowd, so its agents leave first; the next AfterUpdate places them
            // again.
            Detach(*mesh);
            mesh->Bake();
        }
}

const SurfaceMesh* NavigationWorld::MeshOf(const NavMeshSurface& surface) const {
    for (const auto& mesh : meshes_)
        if (mesh->owner() == &surface) return mesh.get();
    return nullptr;
}

const std::vector<std::unique_ptr<SurfaceMesh>>& NavigationWorld::Meshes() {
    BakeWaiting();
    return meshes_;
}

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    if (agent.crowd_) agent.crowd_->Remove(agent);
    std::erase(agents_, &agent);
}

bool NavigationWorld::Place(NavMeshAgent& agent) {
    BakeWaiting();
    if (agent.crowd_) return true;
    // An agent that was not added, or was removed, stays off the mesh.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) return false;
    const Vector3 position = agent.transform()->position();
    const Vector3 reach(agent.radius * 2.0f, agent.height, agent.radius * 2.0f);
    AgentCrowd* nearest = nullptr;
    float best = 0.0f;
    for (const auto& mesh : meshes_) {
        AgentCrowd* crowd = mesh->crowd();
        Vector3 found;
        if (!crowd || !crowd->Nearest(position, reach, found)) continue;
        const float distance = glm::distance(found, position);
        // Without the `!nearest` test the starting `best` of 0 would turn every crowd down.
        if (!nearest || distance < best) {
            nearest = crowd;
            best = distance;
        }
    }
    if (!nearest || !nearest->Add(agent, position)) return false;
    Vector3 snapped;
    // A destination set earlier is asked for again on the new mesh, and forgotten when that mesh
    // cannot take it.
    if (agent.hasDestination_ && !nearest->RequestTarget(agent, agent.destination_, snapped))
        agent.hasDestination_ = false;
    return true;
}

void NavigationWorld::BakeWaiting() {
    for (const auto& mesh : meshes_)
        if (!mesh->baked()) mesh->Bake();
}

void NavigationWorld::Detach(SurfaceMesh& mesh) {
    if (AgentCrowd* crowd = mesh.crowd()) crowd->RemoveAll();
}

void NavigationWorld::FollowTransform(NavMeshAgent& agent) {
    if (glm::distance(agent.transform()->position(), agent.written_) <= kMovedFromOutside) return;
    // Place returns at once for an agent that has a crowd, so it has to leave first.
    agent.crowd_->Remove(agent);
    Place(agent);
}

}  // namespace engine::navigation_detail
