#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace world {

class MTSSimpleCar;

// A trigger in front of a traffic car: the car holds its brakes while the hero, his vehicle
// or another traffic car is inside.
class InstantBrakeForTYS : public engine::Behaviour {
public:
    engine::Ref<MTSSimpleCar> mts;

    template <class F> void Fields(F& f) { f("mts", mts); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace world
