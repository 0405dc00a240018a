/*
 * Drives the bike from its own signed speed, not from the body's measured velocity. Each physics
 * step Accelerate updates that speed from the buttons, the stick turns the heading by an amount
 * that depends on it, and the result is written to the Rigidbody as rotation and velocity.
 */
#include "platform/bike_physics/bike_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "platform/touch_input/touch_input.h"

namespace platform {

ENGINE_COMPONENT(BikeController);

using engine::Mathf;

// Returns null when the settings are usable. Fields calls it while reading, so a bad value is
// reported as a load failure.
const char* BikeController::InvalidReason() const {
    for (float v : {maxSpeed, maxReverseSpeed, acceleration, braking, rolling, turnRate, fullTurnSpeed})
        if (!std::isfinite(v) || v < 0.0f) return "its speeds, rates and turning must be finite and zero or more";
    return nullptr;
}

void BikeController::OnEnable() {
    body_ = GetComponent<engine::Rigidbody>();
    speed_ = 0.0f;
}

// Left standing, it stops where it is.
void BikeController::OnDisable() {
    speed_ = 0.0f;
    // Vertical velocity is kept, so a bike switched off in mid-air goes on falling.
    if (engine::Rigidbody* body = body_.get()) body->SetVelocity(engine::Vector3(0.0f, body->velocity().y, 0.0f));
}

float BikeController::Steer() const {
    const float raw = TouchInput::GetAxisRaw(steerAxis);
    const float value = TouchInput::GetAxis(steerAxis);
    // One NaN let through here would spread into the heading and from there into the velocity.
    if (!std::isfinite(raw) || !std::isfinite(value)) return 0.0f;
    return Mathf::Clamp(value, -1.0f, 1.0f);
}

void BikeController::Accelerate(float dt) {
    const bool gas = TouchInput::GetButton(gasButton);
    const bool brake = TouchInput::GetButton(brakeButton);
    if (gas && !brake) {
        speed_ = Mathf::MoveTowards(speed_, maxSpeed, acceleration * dt);
    } else if (brake) {
        // Braking ends exactly at zero and reversing starts on a following step, at the
        // acceleration rate. The brake also wins when both buttons are held.
        speed_ = speed_ > 0.0f ? Mathf::MoveTowards(speed_, 0.0f, braking * dt)
                               : Mathf::MoveTowards(speed_, -maxReverseSpeed, acceleration * dt);
    } else {
        speed_ = Mathf::MoveTowards(speed_, 0.0f, rolling * dt);
    }
}

void BikeController::FixedUpdate() {
    engine::Rigidbody* body = body_.get();
    if (!body || body->isKinematic()) return;
    const float dt = engine::Time::deltaTime;
    Accelerate(dt);
    // At 2 m/s with fullTurnSpeed 4 the grip is 0.5, so full stick turns 35 of the 70 degrees a
    // second. A fullTurnSpeed of zero gives full turning at any speed and avoids the division.
    const float grip = fullTurnSpeed > 0.0f ? Mathf::Clamp01(Mathf::Abs(speed_) / fullTurnSpeed) : 1.0f;
    const float turn = Steer() * turnRate * grip * dt * (speed_ < 0.0f ? -1.0f : 1.0f);
    const float heading = transform()->eulerAngles().y + turn;
    // Must precede the forward() call below, so that the velocity follows the new heading.
    transform()->SetRotation(engine::Quat::Euler(0.0f, heading, 0.0f));
    const engine::Vector3 along = transform()->forward() * speed_;
    body->SetVelocity(engine::Vector3(along.x, body->velocity().y, along.z));
    body->SetAngularVelocity(engine::Vector3(0.0f));
}

}  // namespace platform
