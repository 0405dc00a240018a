#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// A world object that gives an entity a weapon; the weapon pick-up part fills in the giving.
class QOR_WeaponPickUp : public engine::Behaviour {};

}  // namespace QORToolkit
