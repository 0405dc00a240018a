/*
 * Turns the character's requests (crouch, sprint, strafe, jump, roll) into state flags, timers and
 * stamina costs, and applies the locomotion and rotation that follow from them. Jump and Roll do
 * little checking of their own, so conditions such as JumpConditions have to be tested before the
 * call.
 */
#include "platform/third_person/third_person_controller.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"

namespace third_person {

ENGINE_COMPONENT(ThirdPersonController);

using engine::Vec;

void ThirdPersonController::Start() { Init(); }

void ThirdPersonController::ControlLocomotionType() {
    // The two fixed types override the flag on every call; FreeWithStrafe leaves it as Strafe last
    // set it.
    if (locomotionType == LocomotionType::OnlyStrafe) isStrafing = true;
    if (locomotionType == LocomotionType::OnlyFree) isStrafing = false;
    SetControllerMoveSpeed(currentSpeed());
    // With root motion on, this step does not move the character.
    if (!useRootMotion) MoveCharacter(moveDirection);
}

void ThirdPersonController::ControlRotationType() {
    if (lockAnimRotation || lockRotation || customAction || isRolling) return;
    const MovementSpeed& speed = currentSpeed();
    const bool hasInput = Vec::SqrMagnitude(input) > 0.0001f;
    // An idle character turns only if its speed settings ask it to follow the camera.
    if (!hasInput && !speed.rotateWithCamera) return;
    if (lockAnimMovement) inputSmooth = Vec::Lerp(inputSmooth, input, speed.movementSmooth * engine::Time::deltaTime);
    // Sprinting with sprintOnlyFree turns toward the movement even while strafing.
    const bool faceTarget = isStrafing && isGrounded && !(isSprinting && sprintOnlyFree);
    if (faceTarget && rotateTarget) {
        RotateToDirection(rotateTarget->forward());
        return;
    }
    if (hasInput) RotateToDirection(moveDirection);
}

void ThirdPersonController::Crouch() {
    if (!isGrounded || customAction) return;
    // With autoCrouch set and no room to stand, this crouches first, and the branch below then
    // returns without toggling.
    AutoCrouch();
    if (isCrouching) {
        // Standing up needs autoCrouch to be off and CanExitCrouch to agree; otherwise the request
        // has no effect.
        if (!autoCrouch && CanExitCrouch()) SetCrouching(false);
        return;
    }
    SetCrouching(true);
}

void ThirdPersonController::AutoCrouch() {
    if (autoCrouch && !CanExitCrouch()) SetCrouching(true);
}

void ThirdPersonController::Sprint(bool value) {
    const bool moving = Vec::SqrMagnitude(input) > 0.01f;
    // A strafing sprint must be mostly forward: sideways 0.3 with forward 0.9 passes, while
    // sideways 0.6 or forward 0.1 is blocked.
    const bool strafeBlocks =
        isStrafing && !sprintOnlyFree && (horizontalSpeed >= 0.5f || horizontalSpeed <= -0.5f || verticalSpeed <= 0.1f);
    const bool conditions = moving && currentStamina > 0.0f && !customAction && !strafeBlocks;
    if (value && conditions) {
        if (useContinuousSprint && isGrounded) {
            // In continuous mode each true call on the ground flips the sprint, so holding the
            // input must not repeat the call.
            isSprinting = !isSprinting;
        } else {
            isSprinting = true;
        }
        if (isSprinting && isCrouching) SetCrouching(false);
        return;
    }
    // Releasing the input ends a normal sprint. A continuous one goes on until a condition fails,
    // such as stamina running out.
    if (isSprinting && (!useContinuousSprint || !conditions)) isSprinting = false;
}

void ThirdPersonController::Strafe() {
    if (locomotionType != LocomotionType::FreeWithStrafe) return;
    isStrafing = !isStrafing;
}

bool ThirdPersonController::JumpConditions() const {
    // Stamina exactly equal to the cost is enough.
    return isGrounded && GroundAngle() < slopeLimit && !isJumping && !customAction && !isRolling && !isCrouching &&
           !lockMovement && currentStamina >= jumpStamina;
}

void ThirdPersonController::Jump(bool consumeStamina) {
    if (customAction) return;
    const bool standing = Vec::SqrMagnitude(input) < 0.01f;
    jumpCounter_ = jumpTimer;
    // Only a jump with almost no input (length under 0.1) waits for the standing delay; a moving
    // jump gets none.
    jumpDelay_ = standing ? jumpStandingDelay : 0.0f;
    isJumping = true;
    if (consumeStamina) {
        ReduceStamina(jumpStamina, false);
        // Restarts the wait before stamina recovers; a jump that costs nothing leaves it alone.
        currentStaminaRecoveryDelay = staminaRecoveryDelay;
    }
    if (engine::Animator* anim = animator(); anim && anim->runtimeAnimatorController())
        anim->CrossFadeInFixedTime(standing ? "Jump" : "JumpMove", 0.1f);
}

void ThirdPersonController::Roll() {
    // While this is set, ControlRotationType leaves the facing alone and JumpConditions refuses a
    // jump.
    isRolling = true;
    isSprinting = false;
    ReduceStamina(rollStamina, false);
    currentStaminaRecoveryDelay = staminaRecoveryDelay;
    if (engine::Animator* anim = animator(); anim && anim->runtimeAnimatorController())
        anim->CrossFadeInFixedTime("Roll", 0.1f);
}

}  // namespace third_person
