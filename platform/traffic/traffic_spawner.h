#pragma once
#include "engine/core/behaviour.h"

namespace platform {

// The traffic package's spawner, as far as the game sets it: how many traffic cars it
// keeps around the player.
class TrafficSpawner : public engine::Behaviour {
public:
    int amount = 25;

    template <class F> void Fields(F& f) { f("amount", amount); }
};

}  // namespace platform
