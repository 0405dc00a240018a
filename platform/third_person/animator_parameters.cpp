/*
 * Defines the shared table of animator parameter hashes, so code can pass an integer instead of
 * hashing a name at each use.
 */
#include "platform/third_person/animator_parameters.h"

#include "engine/animation/animator.h"

namespace third_person {

using engine::Animator;

// The quoted text is what gets hashed, so a parameter renamed in the animator needs its string
// changed here; renaming the constant alone does not alter the value. Unless StringToHash runs at
// compile time, these are filled during static initialisation, and a static initialiser in another
// source file could read 0.
const int AnimatorParameters::InputHorizontal = Animator::StringToHash("InputHorizontal");
const int AnimatorParameters::InputVertical = Animator::StringToHash("InputVertical");
const int AnimatorParameters::InputMagnitude = Animator::StringToHash("InputMagnitude");
const int AnimatorParameters::IsGrounded = Animator::StringToHash("IsGrounded");
const int AnimatorParameters::IsStrafing = Animator::StringToHash("IsStrafing");
const int AnimatorParameters::IsSprinting = Animator::StringToHash("IsSprinting");
const int AnimatorParameters::IsSliding = Animator::StringToHash("IsSliding");
const int AnimatorParameters::IsCrouching = Animator::StringToHash("IsCrouching");
const int AnimatorParameters::IsDead = Animator::StringToHash("IsDead");
const int AnimatorParameters::GroundDistance = Animator::StringToHash("GroundDistance");
const int AnimatorParameters::VerticalVelocity = Animator::StringToHash("VerticalVelocity");
const int AnimatorParameters::ActionState = Animator::StringToHash("ActionState");
const int AnimatorParameters::IsBlocking = Animator::StringToHash("IsBlocking");
const int AnimatorParameters::WeakAttack = Animator::StringToHash("WeakAttack");
const int AnimatorParameters::StrongAttack = Animator::StringToHash("StrongAttack");
const int AnimatorParameters::AttackID = Animator::StringToHash("AttackID");

}  // namespace third_person
