#pragma once
#include "engine/core/behaviour.h"

namespace world {

// On a car: running into a street prop knocks it loose, with a crash sound.
class OnPoleDetection : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void OnCollisionEnter(const engine::Collision& collision) override;

    void PlayCarCrashSound();
};

}  // namespace world
