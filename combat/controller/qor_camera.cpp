/*
 * Keeps a camera at a wheel-chosen distance from its parent rig, along a direction fixed once at
 * start. Each frame the wheel sets the desired distance, a ray from the rig shortens it if
 * something blocks the view, and the camera eases towards the result. The three steps share
 * desiredDistance and currentDistance and must run in that order, or a step works with last
 * frame's value.
 */
#include "combat/controller/qor_camera.h"

#include <algorithm>

#include "combat/core/qor_input_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {
constexpr float kShortestDirection = 1e-5f;
}  // namespace

void QOR_Camera::Awake() {
    const engine::Vector3 local = transform()->localPosition;
    // A camera placed on the rig's origin gives no direction to normalise; the zero vector then
    // keeps it there.
    cameraDirection =
        engine::Vec::Magnitude(local) > kShortestDirection ? engine::Vec::Normalize(local) : engine::Vector3(0.0f);
    currentDistance = desiredDistance;
}

void QOR_Camera::Update() {
    DesiredDistanceHandler();
    SetCurrentDistance();
    MoveCamera();
}

void QOR_Camera::DesiredDistanceHandler() {
    const float wheel = QOR_InputManager::GetYAxis("Mouse ScrollWheel");
    // Only the sign of the wheel counts, one unit per frame: from 5, scrolling up gives 4.
    if (wheel > 0.0f) desiredDistance -= 1.0f;
    if (wheel < 0.0f) desiredDistance += 1.0f;
    desiredDistance = engine::Mathf::Clamp(desiredDistance, minCameraDistance, maxCameraDistance);
}

void QOR_Camera::SetCurrentDistance() {
    engine::Transform* rig = transform()->parent();
    const float free = engine::Mathf::Clamp(desiredDistance, minCameraDistance, maxCameraDistance);
    if (!rig) {
        currentDistance = free;
        return;
    }
    const engine::Vector3 from = rig->position();
    const engine::Vector3 goal = rig->TransformPoint(cameraDirection * desiredDistance);
    const engine::Vector3 line = goal - from;
    const float length = engine::Vec::Magnitude(line);
    engine::RaycastHit hit;
    // The length check prevents a division by zero. The ray ends at the goal, so objects beyond
    // the camera's place do not count.
    const bool blocked = length > 0.0f && engine::Physics::Raycast(from, line / length, hit, length) && hit.collider &&
                         BlocksView(*hit.collider->gameObject());
    // A hit at 4 units puts the camera at 2.28, which may be nearer than minCameraDistance.
    currentDistance = blocked ? hit.distance * kPullInShare : free;
}

bool QOR_Camera::BlocksView(const engine::GameObject& Hit) const {
    const bool ignoredTag =
        std::find(IgnoreCollisionTags.begin(), IgnoreCollisionTags.end(), Hit.tag) != IgnoreCollisionTags.end();
    return !ignoredTag && Hit.name.find(kToolkitMark) == std::string::npos;
}

void QOR_Camera::MoveCamera() {
    // With smooth at 5 and a frame of 0.02 seconds the camera covers a tenth of the remaining way;
    // the clamp stops a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime * smooth);
    engine::Transform* self = transform();
    self->localPosition = engine::Vec::Lerp(self->localPosition, cameraDirection * currentDistance, t);
}

ENGINE_COMPONENT(QOR_Camera);

}  // namespace QORToolkit
