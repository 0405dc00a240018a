/*
 * Registers the weapon component so that scene data can create it by name.
 */
#include "movement/tq_shooter_weapon.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqShooterWeapon);

}  // namespace com::quillon::games
