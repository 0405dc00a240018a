/*
 * Blends hand IK weights toward their targets once per animator IK pass. Enabling the component
 * looks up the entity and its animator, and without both the pass does nothing. The setters only
 * change stored targets, weights and flags; the animator sees the result at the next pass, where
 * both hands go through the same fade code by way of a Hand, a bundle of references to one side's
 * fields.
 */
#include "combat/core/qor_ik_controller.h"

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

QOR_IKController::Hand QOR_IKController::RightHand() {
    return {
        engine::AvatarIKGoal::RightHand, rightHandTarget, rightHandWeight, rightHandWeightState, rightHandElapsedTime,
        rightHandTransitionSpeed};
}

QOR_IKController::Hand QOR_IKController::LeftHand() {
    return {engine::AvatarIKGoal::LeftHand, leftHandTarget, leftHandWeight, leftHandWeightState, leftHandElapsedTime,
            leftHandTransitionSpeed};
}

void QOR_IKController::ResetFades() {
    rightHandWeightState = 0.0f;
    rightHandElapsedTime = 0.0f;
    leftHandWeightState = 0.0f;
    leftHandElapsedTime = 0.0f;
}

void QOR_IKController::ToggleIK(bool Enabled) {
    enableIK = Enabled;
    if (Enabled) ResetFades();
}

void QOR_IKController::SetIKTarget(engine::AvatarIKGoal IKGoal, engine::Transform* Target, float Weight,
                                   float TransitionSpeed) {
    if (IKGoal == engine::AvatarIKGoal::RightHand || IKGoal == engine::AvatarIKGoal::LeftHand) {
        // The const covers only the bundle: its members are references, so these assignments land
        // in the controller's own fields.
        const Hand hand = IKGoal == engine::AvatarIKGoal::RightHand ? RightHand() : LeftHand();
        hand.target = Target;
        hand.weight = Weight;
        hand.transition = TransitionSpeed;
    }
    enableIK = true;
    // Restarts both hands, so giving the left hand a target also makes the right hand fade in
    // again from 0.
    ResetFades();
}

void QOR_IKController::RemoveIKTarget(engine::AvatarIKGoal IKGoal) {
    // Weights already set on the animator stay until the next pass, when ApplyHand finds no target
    // and zeroes them.
    if (IKGoal == engine::AvatarIKGoal::RightHand) rightHandTarget = nullptr;
    if (IKGoal == engine::AvatarIKGoal::LeftHand) leftHandTarget = nullptr;
}

void QOR_IKController::OnEnable() {
    ResetFades();
    qorEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    animator = qorEntity ? qorEntity->animator() : nullptr;
}

void QOR_IKController::OnAnimatorIK(int) {
    engine::Animator* live = animator.get();
    if (!qorEntity || !live) return;
    if (!enableIK) {
        RemoveHandIK(*live, engine::AvatarIKGoal::RightHand);
        RemoveHandIK(*live, engine::AvatarIKGoal::LeftHand);
        live->SetLookAtWeight(0.0f);
        return;
    }
    ApplyHand(*live, RightHand());
    ApplyHand(*live, LeftHand());
}

// The state can overshoot a target weight below 1 for one pass; the next pass settles it.
void QOR_IKController::ApplyHand(engine::Animator& Animator, const Hand& hand) {
    if (hand.state < hand.weight) {
        hand.elapsed += engine::Time::deltaTime;
        // With a transition of 0.5 and passes 0.1 apart, the state goes 0.2, 0.4, 0.6 and so on,
        // so the transition is a duration and a larger value fades more slowly.
        hand.state = engine::Mathf::Clamp(hand.elapsed / hand.transition, 0.0f, 1.0f);
    } else {
        hand.state = hand.weight;
        hand.elapsed = 0.0f;
    }
    engine::Transform* target = hand.target.get();
    if (!target) {
        RemoveHandIK(Animator, hand.goal);
        return;
    }
    Animator.SetIKPositionWeight(hand.goal, hand.state);
    Animator.SetIKRotationWeight(hand.goal, hand.state);
    Animator.SetIKPosition(hand.goal, target->position());
    Animator.SetIKRotation(hand.goal, target->rotation());
}

void QOR_IKController::RemoveHandIK(engine::Animator& Animator, engine::AvatarIKGoal Goal) {
    // Position and rotation weights are set in pairs here, so the position weight alone tells
    // whether the goal is already released.
    if (Animator.GetIKPositionWeight(Goal) == 0.0f) return;
    Animator.SetIKPositionWeight(Goal, 0.0f);
    Animator.SetIKRotationWeight(Goal, 0.0f);
}

ENGINE_COMPONENT(QOR_IKController);

}  // namespace QORToolkit
