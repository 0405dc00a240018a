#pragma once
#include "platform/traffic/traffic_car_driver.h"

namespace world {

// The traffic car's own driving: the traffic package's wheel driving, held on the brakes
// while something stands in front (`addBrake`). Switched off, it lets go of its wheels so
// the hero who takes the car is not held back by the last brake it applied.
class MTSSimpleCar : public platform::TrafficCarDriver {
public:
    bool addBrake = false;

    template <class F> void Fields(F& f) {
        TrafficCarDriver::Fields(f);
        f("addBrake", addBrake);
    }

    void OnDisable() override;
    void OnAIUpdate(float steering, float brake, float throttle, bool upsideDown) override;
};

}  // namespace world
