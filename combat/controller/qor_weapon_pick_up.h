#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// A world object that gives an entity a weapon; the weapon pick-up part fills in the giving.
// A dropped weapon's pick-up carries the ammunition the weapon had.
class QOR_WeaponPickUp : public engine::Behaviour {
public:
    int ammoAmount = 200;

    template <class F> void Fields(F& f) { f("ammoAmount", ammoAmount); }
};

}  // namespace QORToolkit
