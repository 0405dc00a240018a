#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"

namespace platform {

// One wheel of a car controller: which jobs its wheel collider does (drive, steer,
// handbrake) and the model that shows it. A disabled wheel is left alone by the car.
class CarWheel : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> wheelCollider;  // the one on this object when not set
    bool power = false;
    bool steer = false;
    bool handbrake = false;
    engine::Ref<engine::Transform> wheelModel;

    template <class F> void Fields(F& f) {
        f("wheelCollider", wheelCollider);
        f("power", power);
        f("steer", steer);
        f("handbrake", handbrake);
        f("wheelModel", wheelModel);
    }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::WheelCollider* collider() const { return wheelCollider.get(); }
    // Torques in newton metres, the angle in degrees; a wheel without collider ignores them.
    void Apply(float motorTorque, float brakeTorque, float steerAngle);
    float rpm() const;
};

}  // namespace platform
