#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_forward.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// One hit reaction of an entity: an animator parameter and an animation-runner clip, chosen
// by name or by a dice window, with its own clips for when the entity is in the air.
class HitAnimation {
public:
    bool foldOut = false;
    std::string hitAnimationName;
    bool hitAnimationEnabled = true;
    bool hitAnimationActivateFromEffectOnly = false;
    float hitAnimationProbabilityMinValue = 0.0f;
    float hitAnimationProbabilityMaxValue = 100.0f;
    std::vector<QOR_AnimationClipReference> hitAnimationRunnerClips;
    std::vector<QOR_AnimationClipReference> hitAnimationAirRunnerClips;
    QOR_AvatarMaskReference hitAnimationRunnerMask;
    float hitAnimationRunnerClipSpeed = 1.0f;
    float hitAnimationRunnerClipDelay = 0.0f;
    float hitAnimationRunnerClipDuration = 1.0f;
    std::string hitAnimationAnimatorParameter;
    AnimatorParameterType hitAnimationAnimatorParameterType = AnimatorParameterType::Float;
    std::string hitAnimationAnimatorOnValue;
    std::string hitAnimationAnimatorOffValue;
    float hitAnimationAnimatorDuration = 3.0f;

    template <class F> void Fields(F& f) {
        f("foldOut", foldOut);
        f("hitAnimationName", hitAnimationName);
        f("hitAnimationEnabled", hitAnimationEnabled);
        f("hitAnimationActivateFromEffectOnly", hitAnimationActivateFromEffectOnly);
        f("hitAnimationProbabilityMinValue", hitAnimationProbabilityMinValue);
        f("hitAnimationProbabilityMaxValue", hitAnimationProbabilityMaxValue);
        f("hitAnimationRunnerClips", hitAnimationRunnerClips);
        f("hitAnimationAirRunnerClips", hitAnimationAirRunnerClips);
        f("hitAnimationRunnerMask", hitAnimationRunnerMask);
        f("hitAnimationRunnerClipSpeed", hitAnimationRunnerClipSpeed);
        f("hitAnimationRunnerClipDelay", hitAnimationRunnerClipDelay);
        f("hitAnimationRunnerClipDuration", hitAnimationRunnerClipDuration);
        f("hitAnimationAnimatorParameter", hitAnimationAnimatorParameter);
        f("hitAnimationAnimatorParameterType", hitAnimationAnimatorParameterType);
        f("hitAnimationAnimatorOnValue", hitAnimationAnimatorOnValue);
        f("hitAnimationAnimatorOffValue", hitAnimationAnimatorOffValue);
        f("hitAnimationAnimatorDuration", hitAnimationAnimatorDuration);
    }

    bool CanActivate() const;
    bool HasAirClips() const { return !hitAnimationAirRunnerClips.empty(); }
    // Plays on the routine host, unless the entity is casting and not being interrupted.
    void ActivateAnimation(const EntityPtr& Entity, bool PrioritiseAirAnimations) const;

private:
    // What each routine reads of the reaction, copied as it starts so later edits don't reach it.
    struct AnimatorPart {
        std::string parameter;
        AnimatorParameterType type;
        std::string onValue;
        std::string offValue;
        float duration;
    };
    struct RunnerPart {
        std::vector<QOR_AnimationClipReference> clips;
        std::vector<QOR_AnimationClipReference> airClips;
        QOR_AvatarMaskReference mask;
        float speed;
        float delay;
        float duration;
    };
    static engine::Routine StartAndStopAnimation(AnimatorPart Reaction, EntityPtr Entity);
    static engine::Routine StartAndStopAnimationRunner(RunnerPart Reaction, EntityPtr Entity,
                                                       bool PrioritiseAirAnimations);
};

}  // namespace QORToolkit
