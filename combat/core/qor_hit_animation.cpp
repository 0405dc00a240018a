#include "combat/core/qor_hit_animation.h"

#include <algorithm>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr float kStep = 0.2f;

// Counts down in steps of 0.2 s; the count holds while the animator is slowed to 0.2 or less.
engine::Routine CountDown(float Seconds, EntityPtr Entity, bool CountWithoutAnimator) {
    for (float remaining = Seconds; remaining > 0.0f;) {
        co_await engine::WaitForSeconds{std::min(kStep, remaining)};
        const engine::Animator* animator = Entity->animator();
        if (animator ? animator->speed > kStep : CountWithoutAnimator) remaining -= kStep;
    }
}

}  // namespace

bool HitAnimation::CanActivate() const {
    return hitAnimationEnabled &&
           QOR_Utilities::DiceRoll(hitAnimationProbabilityMinValue, hitAnimationProbabilityMaxValue);
}

void HitAnimation::ActivateAnimation(const EntityPtr& Entity, bool PrioritiseAirAnimations) const {
    if (Entity->HasQORController() && Entity->activatingAbility() && !Entity->AbilityActivationCurrentlyInterrupted())
        return;
    QOR_Utilities::Host(StartAndStopAnimation(*this, Entity));
    QOR_Utilities::Host(StartAndStopAnimationRunner(*this, Entity, PrioritiseAirAnimations));
}

engine::Routine HitAnimation::StartAndStopAnimation(HitAnimation Reaction, EntityPtr Entity) {
    const float requestTime = engine::Time::time;
    engine::Animator* animator = Entity->animator();
    if (Reaction.hitAnimationAnimatorParameter.empty() || !animator) co_return;
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, false, 0.0f));
    QOR_AnimatorParameter::Start(animator, Reaction.hitAnimationAnimatorParameter,
                                 Reaction.hitAnimationAnimatorParameterType, Reaction.hitAnimationAnimatorOnValue);
    co_await CountDown(Reaction.hitAnimationAnimatorDuration, Entity, false);
    QOR_AnimatorParameter::End(Entity->animator(), Reaction.hitAnimationAnimatorParameter,
                               Reaction.hitAnimationAnimatorParameterType, Reaction.hitAnimationAnimatorOffValue);
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, true, 0.4f));
}

// An entity on the ground with only air clips has no clip to play: the reaction ends at once
// and leaves IK alone.
engine::Routine HitAnimation::StartAndStopAnimationRunner(HitAnimation Reaction, EntityPtr Entity,
                                                          bool PrioritiseAirAnimations) {
    const engine::Ref<QOR_AnimationsRunner> runner = Entity->animationRunner();
    if ((Reaction.hitAnimationRunnerClips.empty() && !Reaction.HasAirClips()) || !runner) co_return;
    const bool air = (Entity->isInTheAir() || PrioritiseAirAnimations) && Reaction.HasAirClips();
    const auto& clips = air ? Reaction.hitAnimationAirRunnerClips : Reaction.hitAnimationRunnerClips;
    if (clips.empty()) co_return;
    const float requestTime = engine::Time::time;
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, false, 0.0f));
    const engine::Ref<engine::AnimationClip> clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
    if (!runner->StartAnimation(clip.get(), Reaction.hitAnimationRunnerClipDelay, Reaction.hitAnimationRunnerClipSpeed,
                                Reaction.hitAnimationRunnerMask.Get(), true, false, false, nullptr))
        co_return;
    co_await CountDown(Reaction.hitAnimationRunnerClipDuration, Entity, true);
    if (QOR_AnimationsRunner* live = runner.get()) live->EndAnimation(clip.get(), 0.0f);
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, true, 0.4f));
}

}  // namespace QORToolkit
