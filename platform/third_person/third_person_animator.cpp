/*
 * Copies the motor's state into the animator's parameters and keeps the roll flag in step with the
 * animation being played. UpdateAnimator is the entry point: it checks that an animator with a
 * controller exists, then the parameter methods write to it without checking again. The speeds
 * worked out on the way are also stored in the motor's fields.
 */
#include "platform/third_person/third_person_animator.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "platform/third_person/animator_action_state.h"
#include "platform/third_person/animator_parameters.h"

namespace third_person {

using P = AnimatorParameters;
using engine::Time;
using engine::Vec;

bool ThirdPersonAnimator::HasAnimatorStateTable() const {
    // Falls back to a component lookup, so the check also works while animator_ is still empty.
    engine::Animator* anim = animator_.get() ? animator_.get() : GetComponent<engine::Animator>();
    return anim && anim->runtimeAnimatorController();
}

void ThirdPersonAnimator::OnEnable() {
    if (HasAnimatorStateTable()) RegisterAnimatorStateListeners();
}

void ThirdPersonAnimator::RegisterAnimatorStateListeners() {
    engine::Animator* anim = GetComponent<engine::Animator>();
    if (!anim) return;
    for (AnimatorActionState* listener : anim->GetBehaviours<AnimatorActionState>()) listener->Register(this);
}

void ThirdPersonAnimator::UpdateAnimator() {
    // The roll lasts as long as the animator is in a state tagged IsRolling. This runs before the
    // early return, so the flag can clear even with animations disabled.
    if (isRolling) isRolling = IsAnimatorTag("IsRolling");
    if (disableAnimations || !animator() || !animator()->runtimeAnimatorController()) return;
    UpdateAnimatorParameters();
}

void ThirdPersonAnimator::UpdateAnimatorParameters() {
    // Callers must have made sure that animator_ is set, as UpdateAnimator does.
    engine::Animator& anim = *animator_;
    anim.SetBool(P::IsStrafing, isStrafing);
    anim.SetBool(P::IsSprinting, isSprinting);
    anim.SetBool(P::IsSliding, isSliding);
    anim.SetBool(P::IsCrouching, isCrouching);
    anim.SetBool(P::IsGrounded, isGrounded);
    anim.SetBool(P::IsDead, isDead());
    anim.SetFloat(P::GroundDistance, groundDistance);
    // Grounded characters report zero, whatever small vertical velocity the body still has.
    anim.SetFloat(P::VerticalVelocity, isGrounded ? 0.0f : verticalVelocity);
    // While locked, the move parameters and the stored speeds keep their last values.
    if (lockAnimMovement) return;
    SetAnimatorMoveSpeed(currentSpeed());
}

void ThirdPersonAnimator::SetAnimatorMoveSpeed(const MovementSpeed& speed) {
    // In the character's own axes z is forward and x is right: one facing world +x and moving
    // along +x gets z 1 and x 0.
    const engine::Vector3 local = transform()->InverseTransformDirection(moveDirection);
    verticalSpeed = engine::Mathf::Clamp(local.z, -1.0f, 1.0f);
    horizontalSpeed = engine::Mathf::Clamp(local.x, -1.0f, 1.0f);
    float magnitude = std::min(Vec::Magnitude(inputSmooth), 1.0f);
    // Full input gives 1, or 1.5 when sprinting; with walkByDefault it gives 0.5, or 1 when
    // sprinting.
    if (speed.walkByDefault) magnitude *= 0.5f;
    if (isSprinting) magnitude += 0.5f;
    inputMagnitude = magnitude;
    engine::Animator& anim = *animator_;
    const float damp = speed.animationSmooth;
    const float dt = Time::deltaTime;
    if (isStrafing) {
        anim.SetFloat(P::InputHorizontal, horizontalSpeed, damp, dt);
        anim.SetFloat(P::InputVertical, verticalSpeed, damp, dt);
    } else {
        // Outside strafing the sideways value drops to zero at once, and the forward value carries
        // the input's magnitude rather than a direction.
        anim.SetFloat(P::InputHorizontal, 0.0f);
        anim.SetFloat(P::InputVertical, magnitude, damp, dt);
    }
    anim.SetFloat(P::InputMagnitude, magnitude, damp, dt);
}

// Writes without damping, so the values rest immediately. Strafing, death and vertical velocity
// are left alone.
void ThirdPersonAnimator::ResetInputAnimatorParameters() {
    if (!animator() || !animator()->runtimeAnimatorController()) return;
    engine::Animator& anim = *animator_;
    anim.SetBool(P::IsSprinting, false);
    anim.SetBool(P::IsSliding, false);
    anim.SetBool(P::IsCrouching, false);
    anim.SetBool(P::IsGrounded, true);
    anim.SetFloat(P::GroundDistance, 0.0f);
    anim.SetFloat(P::InputHorizontal, 0.0f);
    anim.SetFloat(P::InputVertical, 0.0f);
    anim.SetFloat(P::InputMagnitude, 0.0f);
}

}  // namespace third_person
