/*
 * Puts a melee condition ahead of the base rule; the input is tested first, so its manager is
 * never asked for through null.
 */
#include "movement/tq_draw_hide_melee_weapons.h"

#include "engine/core/register_type.h"
#include "platform/third_person/melee_combat_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqDrawHideMeleeWeapons);

bool tqDrawHideMeleeWeapons::CanDrawWeapons() {
    const auto* melee = GetComponent<third_person::MeleeCombatInput>();
    return melee && melee->meleeManager() && DrawHideWeapons::CanDrawWeapons();
}

}  // namespace com::quillon::games
