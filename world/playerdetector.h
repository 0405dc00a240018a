#pragma once
#include "engine/core/behaviour.h"

namespace world {

// A debugging aid: says so in the log when the hero touches it.
class Playerdetector : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace world
