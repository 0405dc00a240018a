/*
 * Moves a pedestrian along a path worked out once on the navigation mesh: WalkTo stores the
 * corners, and Update spends each frame's walking distance on them until next_ reaches the end.
 */
#include "platform/traffic/pedestrian_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/schedule/time.h"

namespace platform {

ENGINE_COMPONENT(PedestrianController);

bool PedestrianController::WalkTo(const engine::Vector3& target) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(transform()->position(), target, areaMask, path) || path.corners.empty())
        return false;
    corners_ = std::move(path.corners);
    next_ = 0;
    return true;
}

void PedestrianController::Stop() {
    corners_.clear();
    next_ = 0;
}

void PedestrianController::Update() {
    if (!walking()) return;
    engine::Transform& t = *transform();
    engine::Vector3 at = t.position();
    float step = walkSpeed * engine::Time::deltaTime;
    engine::Vector3 heading(0.0f);
    // One frame can span several corners: with step 0.5 and a corner 0.2 away, the walker takes
    // the corner and spends the other 0.3 toward the next.
    while (step > 0.0f && walking()) {
        const engine::Vector3 to = corners_[next_] - at;
        const float distance = glm::length(to);
        if (distance > 1e-5f) heading = to / distance;
        if (distance <= step) {
            at = corners_[next_++];
            step -= distance;
            continue;
        }
        at += heading * step;
        step = 0.0f;
    }
    t.SetPosition(at);
    heading.y = 0.0f;
    // A purely vertical move leaves no flat heading to normalize, so the facing stays.
    if (glm::length(heading) > 1e-4f) t.SetForward(glm::normalize(heading));
}

}  // namespace platform
