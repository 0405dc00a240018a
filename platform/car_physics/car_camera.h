#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/car_physics/car_controller.h"

namespace platform {

// The car camera rig: chases the player's car (the one registered with the car scene
// manager, or `target` when set) from behind and above, with the car's camera
// configuration when that is enabled. Turned off while the stunt camera frames the car.
class CarCamera : public engine::Behaviour {
public:
    engine::Ref<CarController> target;
    float distance = 6.0f;
    float height = 2.0f;
    float pivotHeight = 1.0f;
    float followSpeed = 8.0f;  // how quickly the rig closes on its place, per second

    template <class F> void Fields(F& f) {
        f("target", target);
        f("distance", distance);
        f("height", height);
        f("pivotHeight", pivotHeight);
        f("followSpeed", followSpeed);
    }

    void LateUpdate() override;

    CarController* followed() const;
};

}  // namespace platform
