#pragma once
#include "engine/core/behaviour.h"

namespace world {

// The player's car reads the on-screen car controls, not the keyboard.
class SetVehicleController : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void Start() override;
};

}  // namespace world
