/*
 * Routes the hero's input between the package and the movement actions. Start caches the motor,
 * and the overrides ask it which action is present or running; without a motor, locking, jumping
 * and the roll button go straight to ShooterMeleeInput.
 */
#include "movement/tq_third_person_input.h"

#include "engine/core/register_type.h"
#include "engine/math/vec.h"
#include "movement/tq_landing_roll.h"
#include "movement/tq_multi_jump.h"
#include "movement/tq_third_person_motor.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqThirdPersonInput);

void tqThirdPersonInput::Start() {
    ShooterMeleeInput::Start();
    motor_ = GetComponent<tqThirdPersonMotor>();
}

void tqThirdPersonInput::SetLockBasicInput(bool value) {
    // Free flying locks on entry and unlocks once it has left; nobody else may meanwhile.
    if (motor_ && motor_->IsFreeFlyingOnAction()) return;
    // Only unlocking is refused during a swim; a lock still passes through.
    if (!value && motor_ && motor_->IsVSwimmingOnAction()) return;
    ShooterMeleeInput::SetLockBasicInput(value);
}

void tqThirdPersonInput::JumpInput() {
    // Merely carrying the multi-jump blocks this jump, even while that action is not available.
    if (motor_ && motor_->ephMultiJump) return;
    ShooterMeleeInput::JumpInput();
}

bool tqThirdPersonInput::RollConditions() {
    const bool moving = engine::Vec::SqrMagnitude(cc_->input) > 0.01f;
    // Stamina exactly equal to rollStamina is not enough.
    return !cc_->isRolling && cc_->isGrounded && moving && !cc_->customAction &&
           cc_->currentStamina > cc_->rollStamina && !cc_->isJumping && !cc_->isSliding;
}

void tqThirdPersonInput::RollInput() {
    const bool landingRoll = rollInput.GetButtonDown() && motor_ && motor_->IsLandingRollAvailable() &&
                             motor_->ephLandingRoll->isActionAvailable;
    if (landingRoll) {
        motor_->ephLandingRoll->StartAction();
        // One press must not also start the ordinary roll.
        return;
    }
    ShooterMeleeInput::RollInput();
}

}  // namespace com::quillon::games
