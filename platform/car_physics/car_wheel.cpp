/*
 * Passes the car's torques and steering to a wheel collider and copies the collider's pose back to
 * the visible model.
 */
#include "platform/car_physics/car_wheel.h"

#include "engine/physics/wheel_collider.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(CarWheel);

void CarWheel::Awake() {
    // A collider assigned in the scene wins over the one on this object.
    if (!wheelCollider) wheelCollider = GetComponent<engine::WheelCollider>();
}

void CarWheel::LateUpdate() {
    engine::WheelCollider* wheel = collider();
    engine::Transform* model = wheelModel.get();
    if (!wheel || !model) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    model->SetPositionAndRotation(position, rotation);
}

// The collider keeps the last values written, so without this a disabled wheel would go on driving
// or braking.
void CarWheel::OnDisable() { Apply(0.0f, 0.0f, 0.0f); }

void CarWheel::Apply(float motorTorque, float brakeTorque, float steerAngle) {
    engine::WheelCollider* wheel = collider();
    if (!wheel) return;
    wheel->motorTorque = motorTorque;
    wheel->brakeTorque = brakeTorque;
    wheel->steerAngle = steerAngle;
}

float CarWheel::rpm() const {
    const engine::WheelCollider* wheel = collider();
    return wheel ? wheel->rpm() : 0.0f;
}

}  // namespace platform
