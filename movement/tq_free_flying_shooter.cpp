/*
 * Adds guns to the melee layer: aiming takes over the camera, a gun in either hand counts as a
 * weapon, and the arm pose follows the flight. Each step defers to the melee layer for the rest.
 */
#include "movement/tq_free_flying_shooter.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlyingShooter);

void tqFreeFlyingShooter::FindComponents() {
    tqFreeFlyingMelee::FindComponents();
    if (!IsAvailable()) return;
    shooterInput_ = GetComponent<tqShooterMeleeInput>();
    shooterManager_ = GetComponent<third_person::ShooterManager>();
}

void tqFreeFlyingShooter::UpdateCameraState() {
    // Aiming is tested first, so it overrides the strafe and sprint cameras.
    if (shooterInput_ && shooterInput_->isAimingByInput) {
        input()->ChangeCameraState(aimingCameraState, true);
        return;
    }
    tqFreeFlyingMelee::UpdateCameraState();
}

bool tqFreeFlyingShooter::HasWeapon() {
    const third_person::ShooterManager* shooter = shooterManager_.get();
    if (shooter && (IsActiveWeapon(shooter->rWeapon.get()) || IsActiveWeapon(shooter->lWeapon.get()))) return true;
    return tqFreeFlyingMelee::HasWeapon();
}

void tqFreeFlyingShooter::EnterActionState(bool fromGround) {
    tqFreeFlyingMelee::EnterActionState(fromGround);
    // A declined take-off leaves isOnAction false and the ground pose in place.
    if (shooterInput_ && isOnAction) shooterInput_->SetIKAdjustState("FreeFlying");
}

void tqFreeFlyingShooter::ExitActionState() {
    tqFreeFlyingMelee::ExitActionState();
    // The reset does not depend on isOnAction, which the base exit may already have changed.
    if (shooterInput_) shooterInput_->ResetIKAdjustState();
}

}  // namespace com::quillon::games
