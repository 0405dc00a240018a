/*
 * Registers the shooter weapon hider; its draw rule is inline in the header.
 */
#include "movement/tq_draw_hide_shooter_weapons.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqDrawHideShooterWeapons);

}  // namespace com::quillon::games
