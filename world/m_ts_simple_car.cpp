#include "world/m_ts_simple_car.h"

#include "engine/core/register_type.h"
#include "engine/physics/wheel_collider.h"

namespace world {

ENGINE_COMPONENT(MTSSimpleCar);

void MTSSimpleCar::OnDisable() {
    for (const auto* wheels : {&frontWheels, &backWheels})
        for (const auto& ref : *wheels)
            if (engine::WheelCollider* wheel = ref.get()) {
                wheel->motorTorque = 0.0f;
                wheel->brakeTorque = 0.0f;
            }
}

void MTSSimpleCar::OnAIUpdate(float steering, float brake, float throttle, bool upsideDown) {
    if (addBrake) {
        TrafficCarDriver::OnAIUpdate(steering, 1.0f, 0.0f, upsideDown);
        return;
    }
    TrafficCarDriver::OnAIUpdate(steering, brake, throttle, upsideDown);
}

}  // namespace world
