#pragma once
#include "engine/core/behaviour.h"

namespace world {

// A route marker: visible in the editor, hidden in the game.
class Waypoint : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void Start() override;
};

}  // namespace world
