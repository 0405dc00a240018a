/*
 * Adds combat input locks to the rope in a chain: the shooter layer calls the melee layer, which
 * calls the base.
 */
#include "movement/tq_grappling_rope_layers.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeBasic);
ENGINE_COMPONENT(tqGrapplingRopeMelee);
ENGINE_COMPONENT(tqGrapplingRopeShooter);

void tqGrapplingRopeMelee::FindComponents() {
    tqGrapplingRope::FindComponents();
    // The base call decides availability, so it must come first.
    if (IsAvailable()) meleeInput_ = GetComponent<tqMeleeCombatInput>();
}

void tqGrapplingRopeMelee::SetAimingMode(bool enable, bool isCancled) {
    tqGrapplingRope::SetAimingMode(enable, isCancled);
    // Follows enable alone, so the lock ends when the throw begins.
    if (meleeInput_) meleeInput_->SetLockMeleeInput(enable);
}

void tqGrapplingRopeShooter::FindComponents() {
    tqGrapplingRopeMelee::FindComponents();
    if (IsAvailable()) shooterInput_ = GetComponent<tqShooterMeleeInput>();
}

void tqGrapplingRopeShooter::SetAimingMode(bool enable, bool isCancled) {
    tqGrapplingRopeMelee::SetAimingMode(enable, isCancled);
    // The melee lock is already set by the call above.
    if (shooterInput_) shooterInput_->SetLockShooterInput(enable);
}

}  // namespace com::quillon::games
