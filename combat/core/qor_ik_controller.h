#pragma once
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace QORToolkit {

class QOR_IEntity;

// Places a character's hands on targets (a weapon's grip, a shield's handle) in the animator's
// IK pass, fading each hand in over its transition time; a lowered weight snaps down at once.
class QOR_IKController : public engine::Behaviour {
public:
    bool enableIK = true;
    engine::Ref<engine::Transform> rightHandTarget;
    float rightHandWeight = 1.0f;
    engine::Ref<engine::Transform> leftHandTarget;
    float leftHandWeight = 1.0f;
    std::shared_ptr<QOR_IEntity> qorEntity;
    engine::Ref<engine::Animator> animator;
    float rightHandWeightState = 0.0f;
    float rightHandElapsedTime = 0.0f;
    float rightHandTransitionSpeed = 0.5f;
    float leftHandWeightState = 0.0f;
    float leftHandElapsedTime = 0.0f;
    float leftHandTransitionSpeed = 0.5f;

    template <class F> void Fields(F& f) {
        f("enableIK", enableIK);
        f("rightHandTarget", rightHandTarget);
        f("rightHandWeight", rightHandWeight);
        f("leftHandTarget", leftHandTarget);
        f("leftHandWeight", leftHandWeight);
        f("rightHandTransitionSpeed", rightHandTransitionSpeed);
        f("leftHandTransitionSpeed", leftHandTransitionSpeed);
    }

    void ToggleIK(bool Enabled);
    // Only the hand goals take a target; any goal switches IK on and restarts the fades.
    void SetIKTarget(engine::AvatarIKGoal IKGoal, engine::Transform* Target, float Weight, float TransitionSpeed);
    void RemoveIKTarget(engine::AvatarIKGoal IKGoal);

    void OnEnable() override;
    void OnAnimatorIK(int layerIndex) override;

private:
    struct Hand {
        engine::AvatarIKGoal goal;
        engine::Ref<engine::Transform>& target;
        float& weight;
        float& state;
        float& elapsed;
        float& transition;
    };
    Hand RightHand();
    Hand LeftHand();
    void ResetFades();
    void ApplyHand(engine::Animator& Animator, const Hand& hand);
    static void RemoveHandIK(engine::Animator& Animator, engine::AvatarIKGoal Goal);
};

}  // namespace QORToolkit
