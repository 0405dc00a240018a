/*
 * Flies a camera from mouse and key input. Update turns the transform first and moves it second,
 * so each frame's movement follows the heading set in that same frame. The yaw and pitch are kept
 * as running angles and the rotation is rebuilt from them, so nothing is read back from the
 * transform.
 */
#include "combat/controller/fly_cam.h"

#include "combat/core/qor_input_manager.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

using platform::KeyCode;

namespace {
constexpr float kLookLimit = 90.0f;

bool Held(KeyCode Left, KeyCode Right) { return QOR_InputManager::GetKey(Left) || QOR_InputManager::GetKey(Right); }
}  // namespace

void FlyCam::Start() { QOR_InputManager::SetCursor(platform::CursorLockMode::Locked, false); }

void FlyCam::Update() {
    RecordRotation();
    Move();
}

void FlyCam::RecordRotation() {
    const float step = cameraSensitivity * engine::Time::deltaTime;
    rotationX += QOR_InputManager::GetXAxis("Mouse X") * step;
    // A pitch of 80 plus a step of 20 stops at 90, and the surplus is dropped, so moving the mouse
    // back takes effect at once.
    rotationY = engine::Mathf::Clamp(rotationY + QOR_InputManager::GetYAxis("Mouse Y") * step, -kLookLimit, kLookLimit);
    // Yaw stands on the left, so it turns about the upright axis after the pitch; the other order
    // would tilt the horizon.
    transform()->localRotation =
        engine::Quat::AngleAxis(rotationX, engine::Vec::up()) * engine::Quat::AngleAxis(rotationY, engine::Vec::left());
}

float FlyCam::Speed() const {
    // Shift is tested before Control, so holding both gives 10 * 3 = 30.
    if (Held(KeyCode::LeftShift, KeyCode::RightShift)) return normalMoveSpeed * fastMoveFactor;
    if (Held(KeyCode::LeftControl, KeyCode::RightControl)) return normalMoveSpeed * slowMoveFactor;
    return normalMoveSpeed;
}

void FlyCam::Move() {
    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime;
    const float speed = Speed();
    engine::Vector3 position = self->position();
    position += self->forward() * (speed * QOR_InputManager::GetYAxis("Vertical") * dt);
    position += self->right() * (speed * QOR_InputManager::GetXAxis("Horizontal") * dt);
    if (QOR_InputManager::GetKey(KeyCode::Space)) position += self->up() * (climbSpeed * dt);
    if (QOR_InputManager::GetKey(KeyCode::E)) position -= self->up() * (climbSpeed * dt);
    self->SetPosition(position);
}

ENGINE_COMPONENT(FlyCam);

}  // namespace QORToolkit
