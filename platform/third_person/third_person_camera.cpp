/*
 * Orbits the camera around a target using two angles and a set of framing values. RotateCamera and
 * ResetAngle change the angles, and ChangeState picks the state to head for. Each LateUpdate moves
 * current_ toward target_ and then places the camera from the result.
 */
#include "platform/third_person/third_person_camera.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"

namespace third_person {

ENGINE_COMPONENT(ThirdPersonCamera);

using engine::Mathf;
using engine::Vector3;

namespace {

// Moves toward the target, landing on it once within a hair so a blend always ends.
float Approach(float current, float target, float t) {
    const float next = Mathf::Lerp(current, target, t);
    return std::abs(next - target) < 0.001f ? target : next;
}

}  // namespace

void ThirdPersonCamera::Start() {
    if (CameraStateList) {
        // An unknown start state leaves target_ at the struct's own defaults.
        if (const ThirdPersonCameraState* state = CameraStateList->Find(startState)) target_ = *state;
    }
    // Copied whole, so the first frame shows the start state without a blend.
    current_ = target_;
    ResetAngle();
}

void ThirdPersonCamera::SetMainTarget(engine::Transform* target) {
    mainTarget = target;
    ResetAngle();
}

void ThirdPersonCamera::ChangeState(const std::string& stateName, bool smooth) {
    // Compared with the state being blended toward, so repeating a request each frame neither
    // restarts the blend nor turns it into a jump.
    if (stateName == target_.Name) return;
    const ThirdPersonCameraState* state = CameraStateList ? CameraStateList->Find(stateName) : nullptr;
    if (!state) {
        // The same unknown name repeated in a row logs once; a different one logs again.
        if (lastUnknown_ != stateName)
            engine::Debug::LogWarning(
                fmt::format("{}: no camera state '{}'; it keeps '{}'", gameObject()->name, stateName, target_.Name));
        lastUnknown_ = stateName;
        return;
    }
    target_ = *state;
    smoothing_ = smooth;
    if (!smooth) current_ = target_;
}

void ThirdPersonCamera::ResetAngle() {
    mouseY_ = 0.0f;
    if (!mainTarget) return;
    const Vector3 forward = mainTarget->forward();
    // A target facing +x has forward (1, 0, 0), and atan2(1, 0) gives 90 degrees.
    mouseX_ = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    mouseX_ += x * current_.xMouseSensitivity;
    // Positive y lowers the pitch angle: from 0, an input of 5 at sensitivity 3 gives -15. Only
    // the pitch is limited; the yaw may grow past 360.
    mouseY_ = Mathf::Clamp(mouseY_ - y * current_.yMouseSensitivity, current_.yMinLimit, current_.yMaxLimit);
}

void ThirdPersonCamera::LateUpdate() { CameraMovement(engine::Time::deltaTime); }

void ThirdPersonCamera::Blend(float deltaTime) {
    // Smoothing 10 over a 0.02 second frame covers 0.2 of the remaining gap. The cap at 1 keeps a
    // long frame from overshooting.
    const float t = smoothing_ ? Mathf::Clamp01(target_.smooth * deltaTime) : 1.0f;
    current_.defaultDistance = Approach(current_.defaultDistance, target_.defaultDistance, t);
    current_.height = Approach(current_.height, target_.height, t);
    current_.right = Approach(current_.right, target_.right, t);
    current_.fov = Approach(current_.fov, target_.fov, t);
    // The name, sensitivities and limits switch at once; only the framing values blend.
    current_.Name = target_.Name;
    current_.smooth = target_.smooth;
    current_.xMouseSensitivity = target_.xMouseSensitivity;
    current_.yMouseSensitivity = target_.yMouseSensitivity;
    current_.yMinLimit = target_.yMinLimit;
    current_.yMaxLimit = target_.yMaxLimit;
}

void ThirdPersonCamera::CameraMovement(float deltaTime) {
    Blend(deltaTime);
    // The blend above still advances without a target; the camera just stays where it is.
    if (!mainTarget) return;
    const engine::Quaternion rotation = engine::Quat::Euler(mouseY_, mouseX_, 0.0f);
    const Vector3 lookPoint = mainTarget->position() + Vector3(0.0f, current_.height, 0.0f);
    const Vector3 back = rotation * Vector3(0.0f, 0.0f, -current_.defaultDistance);
    // The side offset moves the camera without turning it, so the view runs parallel to the line
    // through the look point.
    const Vector3 side = rotation * Vector3(current_.right, 0.0f, 0.0f);
    transform()->SetPositionAndRotation(lookPoint + back + side, rotation);
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->fieldOfView = current_.fov;
}

}  // namespace third_person
