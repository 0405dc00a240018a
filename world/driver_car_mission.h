#pragma once
#include "engine/core/behaviour.h"

namespace world {

// On a mission car: its scene event tells the player where to drive once he is in.
class DriverCarMission : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}
    template <class M> static void Methods(M& m) { m("PlayerEnteredCar", &DriverCarMission::PlayerEnteredCar); }

    void PlayerEnteredCar();
};

}  // namespace world
