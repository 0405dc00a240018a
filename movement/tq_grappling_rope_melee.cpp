/*
 * Passes the rope's aiming state on to the hero's melee input as a lock, after the base rope has
 * handled it; a hero without that input aims unlocked.
 */
#include "movement/tq_grappling_rope_melee.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeMelee);

void tqGrapplingRopeMelee::FindComponents() {
    tqGrapplingRope::FindComponents();
    if (IsAvailable()) meleeInput_ = GetComponent<tqMeleeCombatInput>();
}

void tqGrapplingRopeMelee::SetAimingMode(bool enable, bool isCancled) {
    tqGrapplingRope::SetAimingMode(enable, isCancled);
    if (meleeInput_) meleeInput_->SetLockMeleeInput(enable);
}

}  // namespace com::quillon::games
