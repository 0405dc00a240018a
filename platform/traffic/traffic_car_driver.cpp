/*
 * Carries the AI's steering, brake and throttle to the wheel colliders and gives the AI the car's
 * velocity in return. Start ties both directions to the TrafficAI on the same object, OnDestroy
 * unties them, and in between the work is done in OnAIUpdate each time the AI raises its event. A
 * car with no wheels is not tied to the AI at all.
 */
#include "platform/traffic/traffic_car_driver.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "platform/traffic/traffic_ai.h"

namespace platform {

ENGINE_COMPONENT(TrafficCarDriver);

const char* TrafficCarDriver::InvalidReason() const {
    if (!std::isfinite(engineTorque) || !std::isfinite(brakeTorque) || !std::isfinite(maxSteering))
        return "engineTorque, brakeTorque and maxSteering must be finite";
    return engineTorque < 0.0f || brakeTorque < 0.0f ? "torques must be zero or more" : nullptr;
}

void TrafficCarDriver::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    if (frontWheels.empty() && backWheels.empty()) {
        engine::Debug::LogError(
            fmt::format("TrafficCarDriver on '{}' has no wheels: it will not drive", gameObject()->name));
        // Leaving before ai_ is set means OnDestroy finds no AI and has nothing to undo.
        return;
    }
    ai_ = GetComponent<TrafficAI>();
    if (!ai_) return;
    token_ = ai_->onUpdateAI.Subscribe([this](float steering, float brake, float throttle,
                                              bool upsideDown) { OnAIUpdate(steering, brake, throttle, upsideDown); },
                                       this);
    ai_->speedQuery = [this] { return LocalVelocity(); };
}

void TrafficCarDriver::OnDestroy() {
    TrafficAI* ai = ai_.get();
    if (!ai) return;
    // Both callbacks capture this, so they must go before the driver does, or an AI that lives on
    // would call into a destroyed object.
    ai->onUpdateAI.Unsubscribe(token_);
    ai->speedQuery = nullptr;
}

void TrafficCarDriver::OnAIUpdate(float steering, float brake, float throttle, bool upsideDown) {
    if (!enabled) return;
    // The torques and the steering limit are public and can change after loading, so they are
    // checked again before anything is stored or reaches a wheel.
    if (!std::isfinite(steering) || !std::isfinite(brake) || !std::isfinite(throttle) || InvalidReason()) {
        engine::Debug::LogWarning(
            fmt::format("TrafficCarDriver on '{}' skipped an update that is not finite", gameObject()->name));
        return;
    }
    steering_ = steering;
    brake_ = brake;
    throttle_ = throttle;
    upsideDown_ = upsideDown;
    ++updates_;
    const float steer = engine::Mathf::Clamp(steering, -1.0f, 1.0f) * maxSteering;
    const float braking = brakeTorque * engine::Mathf::Clamp01(brake);
    // Drive is shared out: 1500 at throttle 0.5 over two back wheels gives 375 each. Braking is
    // not shared, so each wheel gets the full value. A negative throttle counts as zero and does
    // not reverse the car.
    const float drive = upsideDown || backWheels.empty()
                            ? 0.0f
                            : engineTorque * engine::Mathf::Max(throttle, 0.0f) / static_cast<float>(backWheels.size());
    for (const auto& ref : frontWheels)
        if (engine::WheelCollider* wheel = ref.get()) {
            wheel->steerAngle = steer;
            wheel->brakeTorque = braking;
        }
    for (const auto& ref : backWheels)
        if (engine::WheelCollider* wheel = ref.get()) {
            wheel->motorTorque = drive;
            wheel->brakeTorque = braking;
        }
}

engine::Vector3 TrafficCarDriver::LocalVelocity() const {
    const engine::Rigidbody* body = body_.get();
    // Given in the car's own axes, so the same forward speed reads the same whichever way the car
    // faces.
    return body ? transform()->InverseTransformDirection(body->velocity()) : engine::Vector3(0.0f);
}

}  // namespace platform
