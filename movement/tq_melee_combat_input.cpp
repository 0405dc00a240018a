/*
 * Registers the melee input component; its behaviour is all inherited.
 */
#include "movement/tq_melee_combat_input.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqMeleeCombatInput);

}  // namespace com::quillon::games
