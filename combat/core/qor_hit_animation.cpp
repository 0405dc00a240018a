#include "combat/core/qor_hit_animation.h"

#include <algorithm>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/dispatch_scope.h"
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

// A reaction with nothing to play ends at its first step. Where the host is known, starting it
// would do nothing but end a dispatch, so it is not made: a routine's frame and start saved.
template <class Idle, class Make> void HostUnlessIdle(Idle&& IsIdle, Make&& Reaction) {
    if (IsIdle() && QOR_Utilities::KnownHost()) {
        const engine::DispatchScope scope;
        return;
    }
    QOR_Utilities::Host(Reaction());
}

}  // namespace

bool HitAnimation::CanActivate() const {
    return hitAnimationEnabled &&
           QOR_Utilities::DiceRoll(hitAnimationProbabilityMinValue, hitAnimationProbabilityMaxValue);
}

void HitAnimation::ActivateAnimation(const EntityPtr& Entity, bool PrioritiseAirAnimations) const {
    if (Entity->HasQORController() && Entity->activatingAbility() && !Entity->AbilityActivationCurrentlyInterrupted())
        return;
    const auto animatorIdle = [&] { return hitAnimationAnimatorParameter.empty() || !Entity->animator(); };
    HostUnlessIdle(animatorIdle, [&] {
        return StartAndStopAnimation({hitAnimationAnimatorParameter, hitAnimationAnimatorParameterType,
                                      hitAnimationAnimatorOnValue, hitAnimationAnimatorOffValue,
                                      hitAnimationAnimatorDuration},
                                     Entity);
    });
    // Without an animator the runner look-up only reads.
    const auto runnerIdle = [&] {
        return hitAnimationRunnerClips.empty() && hitAnimationAirRunnerClips.empty() && !Entity->animator();
    };
    HostUnlessIdle(runnerIdle, [&] {
        return StartAndStopAnimationRunner({hitAnimationRunnerClips, hitAnimationAirRunnerClips, hitAnimationRunnerMask,
                                            hitAnimationRunnerClipSpeed, hitAnimationRunnerClipDelay,
                                            hitAnimationRunnerClipDuration},
                                           Entity, PrioritiseAirAnimations);
    });
}

engine::Routine HitAnimation::StartAndStopAnimation(AnimatorPart Reaction, EntityPtr Entity) {
    const float requestTime = engine::Time::time;
    engine::Animator* animator = Entity->animator();
    if (Reaction.parameter.empty() || !animator) co_return;
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, false, 0.0f));
    QOR_AnimatorParameter::Start(animator, Reaction.parameter, Reaction.type, Reaction.onValue);
    co_await CountDown(Reaction.duration, Entity, false);
    QOR_AnimatorParameter::End(Entity->animator(), Reaction.parameter, Reaction.type, Reaction.offValue);
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, true, 0.4f));
}

// An entity on the ground with only air clips has no clip to play: the reaction ends at once
// and leaves IK alone.
engine::Routine HitAnimation::StartAndStopAnimationRunner(RunnerPart Reaction, EntityPtr Entity,
                                                          bool PrioritiseAirAnimations) {
    const engine::Ref<QOR_AnimationsRunner> runner = Entity->animationRunner();
    const bool hasAirClips = !Reaction.airClips.empty();
    if ((Reaction.clips.empty() && !hasAirClips) || !runner) co_return;
    const bool air = (Entity->isInTheAir() || PrioritiseAirAnimations) && hasAirClips;
    const auto& clips = air ? Reaction.airClips : Reaction.clips;
    if (clips.empty()) co_return;
    const float requestTime = engine::Time::time;
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, false, 0.0f));
    const engine::Ref<engine::AnimationClip> clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
    if (!runner->StartAnimation(clip.get(), Reaction.delay, Reaction.speed, Reaction.mask.Get(), true, false, false,
                                nullptr))
        co_return;
    co_await CountDown(Reaction.duration, Entity, true);
    if (QOR_AnimationsRunner* live = runner.get()) live->EndAnimation(clip.get(), 0.0f);
    QOR_Utilities::Host(Entity->ToggleIK(requestTime, true, 0.4f));
}

}  // namespace QORToolkit
