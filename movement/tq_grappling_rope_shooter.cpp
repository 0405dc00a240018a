/*
 * Adds a shooter input lock to the melee layer: each override runs its parent first, so both locks
 * follow the same `enable` value, and a missing component skips its lock.
 */
#include "movement/tq_grappling_rope_shooter.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeShooter);

void tqGrapplingRopeShooter::FindComponents() {
    tqGrapplingRopeMelee::FindComponents();
    if (IsAvailable()) shooterInput_ = GetComponent<tqShooterMeleeInput>();
}

void tqGrapplingRopeShooter::SetAimingMode(bool enable, bool isCancled) {
    tqGrapplingRopeMelee::SetAimingMode(enable, isCancled);
    if (shooterInput_) shooterInput_->SetLockShooterInput(enable);
}

}  // namespace com::quillon::games
