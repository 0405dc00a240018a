/*
 * Runs the base input handling, then sets the arms' IK state to match free flight, with a separate
 * state for aiming.
 */
#include "movement/tq_shooter_melee_input.h"

#include "engine/core/register_type.h"
#include "movement/tq_third_person_motor.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqShooterMeleeInput);

void tqShooterMeleeInput::InputHandle() {
    tqMeleeCombatInput::InputHandle();
    const bool flying = motor_ && motor_->IsFreeFlyingOnAction();
    if (!flying) {
        // Reset only on the first call after flight, so IK states set on the ground are left
        // alone.
        if (flyingPose_) ResetIKAdjustState();
        flyingPose_ = false;
        return;
    }
    flyingPose_ = true;
    if (isAimingByInput) {
        aimTimer = 0.0f;
        SetIKAdjustState("FlyingAiming");
        return;
    }
    SetIKAdjustState("Flying");
}

}  // namespace com::quillon::games
