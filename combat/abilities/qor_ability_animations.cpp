// Stage animations: a clip on a runner and a parameter on an animator, each started and ended
// by the stage that owns them.
#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_animator_parameter.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace QORToolkit {

namespace {

// A held rapid-fire clip restarts only once it has nearly played through.
constexpr float kRapidFireRestartProgress = 90.0f;

}  // namespace

// Gathers one stage's fields so that starting and ending work from the same set. The braces fill
// StageAnimationSettings by position, so each list must keep the order clip, speed, delay, mask,
// parameter, type, on value, off value. The fields are read afresh on each call: if a stage's clip
// is changed between start and end, the end names the new clip.
QOR_Ability::StageAnimationSettings QOR_Ability::AnimationSettingsOf(AbilityAnimationState State) {
    switch (State) {
        case AbilityAnimationState::Preparation:
            return {preparingAnimationRunnerClip, preparingAnimationRunnerClipSpeed, preparingAnimationRunnerClipDelay,
                    preparingAnimationRunnerMask, preparingAnimatorParameter,        preparingAnimatorParameterType,
                    preparingAnimatorOnValue,     preparingAnimatorOffValue};
        case AbilityAnimationState::Initiate:
            return {initiatingAnimationRunnerClip,      initiatingAnimationRunnerClipSpeed,
                    initiatingAnimationRunnerClipDelay, initiatingAnimationRunnerMask,
                    initiatingAnimatorParameter,        initiatingAnimatorParameterType,
                    initiatingAnimatorOnValue,          initiatingAnimatorOffValue};
        case AbilityAnimationState::ScrollActivate:
            return {scrollAbilityAnimationRunnerClip,      scrollAbilityAnimationRunnerClipSpeed,
                    scrollAbilityAnimationRunnerClipDelay, scrollAbilityAnimationRunnerMask,
                    scrollAbilityAnimatorParameter,        scrollAbilityAnimatorParameterType,
                    scrollAbilityAnimatorOnValue,          scrollAbilityAnimatorOffValue};
        case AbilityAnimationState::ScrollDeactivate:
            return {scrollAbilityDeactivateAnimationRunnerClip,      scrollAbilityDeactivateAnimationRunnerClipSpeed,
                    scrollAbilityDeactivateAnimationRunnerClipDelay, scrollAbilityDeactivateAnimationRunnerMask,
                    scrollAbilityDeactivateAnimatorParameter,        scrollAbilityDeactivateAnimatorParameterType,
                    scrollAbilityDeactivateAnimatorOnValue,          scrollAbilityDeactivateAnimatorOffValue};
        // Leaves the switch for the return below, which also serves a value outside the listed
        // states. Having no default lets compilers warn when a new state is added without a case.
        case AbilityAnimationState::Reload:
            break;
    }
    return {reloadAbilityAnimationRunnerClip,      reloadAbilityAnimationRunnerClipSpeed,
            reloadAbilityAnimationRunnerClipDelay, reloadAbilityAnimationRunnerMask,
            reloadAbilityAnimatorParameter,        reloadAbilityAnimatorParameterType,
            reloadAbilityAnimatorOnValue,          reloadAbilityAnimatorOffValue};
}

// A forced ability cuts straight into the first stage it plays. With prepareTime 0 that is
// Initiate; with prepareTime 1.5 Preparation skips blending and Initiate blends in as usual.
bool QOR_Ability::SkipsBlending(AbilityAnimationState State) const {
    if (State == AbilityAnimationState::Preparation) return forceActivation;
    if (State == AbilityAnimationState::Initiate) return forceActivation && prepareTime == 0.0f;
    return false;
}

void QOR_Ability::StartAnimationRunner(AbilityAnimationState State, QOR_AnimationsRunner* AnimationRunner) {
    const StageAnimationSettings settings = AnimationSettingsOf(State);
    engine::AnimationClip* clip = settings.clip.AnimationClip();
    if (!clip || !AnimationRunner) return;
    // Rapid fire needs both the hold setting and a negative interval adjustment; without either, a
    // new shot restarts its clip at any point.
    const bool rapidFire =
        State == AbilityAnimationState::Initiate && onKeyDown && tempAbilityActivationIntervalAdjustment < 0.0f;
    // The running test is needed because the progress belongs to whatever clip is current, which
    // may be another stage's. At 40 the call returns and the shot plays on; at 95, or at exactly
    // 90, it falls through and restarts.
    if (rapidFire && AnimationRunner->IsAnimationRunning(clip) &&
        AnimationRunner->GetCurrentAnimationProgress() < kRapidFireRestartProgress)
        return;
    AnimationRunner->StartAnimation(clip, settings.delay, settings.speed, settings.mask.AvatarMask(), true, true,
                                    SkipsBlending(State), nullptr);
}

// Ends this stage's own clip instead of whatever is playing, so a stage that finishes late leaves
// a newer stage's clip running. A stage without a clip, or a null runner, is passed over.
void QOR_Ability::EndAnimationRunner(AbilityAnimationState State, QOR_AnimationsRunner* AnimationRunner, float Delay) {
    engine::AnimationClip* clip = AnimationSettingsOf(State).clip.AnimationClip();
    if (clip && AnimationRunner) AnimationRunner->EndAnimation(clip, Delay);
}

// Hands over the stage's on value, and EndAnimation later hands over the off value. Both calls
// need the same State to reach the same parameter.
void QOR_Ability::StartAnimation(AbilityAnimationState State, engine::Animator* Animator) {
    const StageAnimationSettings settings = AnimationSettingsOf(State);
    QOR_AnimatorParameter::Start(Animator, settings.parameter, settings.parameterType, settings.onValue);
}

// An animator whose object has been put away keeps its parameter as it was.
void QOR_Ability::EndAnimation(AbilityAnimationState State, engine::Animator* Animator) {
    if (!Animator || !Animator->gameObject()->activeInHierarchy()) return;
    const StageAnimationSettings settings = AnimationSettingsOf(State);
    QOR_AnimatorParameter::End(Animator, settings.parameter, settings.parameterType, settings.offValue);
}

}  // namespace QORToolkit
