// The preparing stage: the wind-up between targeting and initiation, counted down in 0.2 s
// steps so an interruption is noticed within one step, with its aesthetics, the hold rule
// and the preparation bar.
#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/abilities/qor_optional_reference.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/debug.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QORToolkit {

using AbilityStages::AbilityLog;
using AbilityStages::Host;

namespace {

// Longest single wait in the preparing loop, so it bounds how late an interruption, an overlong
// move or a released trigger is noticed.
constexpr float kPrepareStep = 0.2f;
// The trigger is not tested until more than this many seconds after preparing began, so a key let
// go earlier only counts at the first check past it.
constexpr float kHoldGrace = 0.3f;
constexpr float kBarFull = 100.0f;
// Must stay below kBarFull: the bar's loop ends once the value reaches kBarFull, so 99.99 looks
// full yet keeps the loop running while the trigger is down.
constexpr float kBarHeld = 99.99f;
constexpr float kBarNearlyFull = 99.0f;
constexpr float kBarLinger = 0.5f;
constexpr float kStopDistanceMargin = 0.5f;

// A turn that fails leaves the originator as it stands; the stage goes on.
void TurnOriginator(QOR_Ability& Ability, const EntityPtr& Originator) {
    // Only exceptions derived from std::exception are swallowed; anything else still leaves
    // StartPreparing.
    try {
        Ability.RotateOriginatorToTarget(Originator);
    } catch (const std::exception&) {
        engine::Debug::Log("RotateOriginatorToTarget-crash");
    }
}

template <class T> void Show(T& Element, bool Shown) {
    Element.gameObject()->SetActive(Shown);
    Element.enabled = Shown;
}

}  // namespace

// The adjustment is a percentage and 100 leaves the time alone: 2.0 s at 50 gives 2.0 / 100 * 50 =
// 1.0 s. StartPreparing must have stored the adjustment for this activation first.
float QOR_Ability::GetAbilityPrepareTime() const { return prepareTime / 100.0f * abilityCurrentPrepareTimeAdjustment; }

// Originator is taken by value and keep holds the ability, because both are used after waits that
// the caller's own references may not outlast. An interruption breaks out of the loop rather than
// returning, so the closing steps wind down animations and movement on that path too.
engine::Routine QOR_Ability::StartPreparing(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    QOR_IEntity& o = *Originator;
    if (abilityActivationInterrupted) co_return;
    // Taken before the turn and any self-move begin, so the loop measures distance from where the
    // originator stood when the stage started.
    const engine::Vector3 start = o.transform()->position();
    // Kept in a member because GetAbilityPrepareTime reads it again for the bar; the loop and the
    // bar thus work from the same length.
    abilityCurrentPrepareTimeAdjustment =
        ignoreGlobalPrepareTimeAdjustments ? 100.0f : o.GetAbilityGlobalPrepareTimeAdjustment();
    // Comes before the zero-time return below, so an ability without prepare time still sends its
    // projectiles from here.
    if (projectileToStartType == ProjectileToStartType::Preparing)
        SendProjectilesToStart(Originator, abilityCurrentPrepareTimeAdjustment);
    TurnOriginator(*this, Originator);
    float remaining = GetAbilityPrepareTime();
    // With no time to prepare, the hold rule, the aesthetics, the bar and the log entries are all
    // skipped, and abilitySecondsPrepared is not written.
    if (remaining <= 0.0f) co_return;

    StageAnimations started;
    engine::Ref<engine::GameObject> graphic;
    if (usePreparingAesthetics) graphic = StartPreparingAesthetics(Originator, started);
    // The bar runs as its own routine beside this loop. It learns of an interruption through
    // abilityActivationInterrupted, not from a call made here.
    Host(ActivatePreparingGUI(Originator));
    o.AddToDiagnosticLog("Preparing to activate " + name);
    AbilityLog(o, "Preparing " + name, LoggingType::Preparing);
    const float began = engine::Time::time;
    // Holds the starting clock time while the loop runs and becomes a duration only after it, so a
    // reader in between gets a time stamp, not seconds prepared.
    abilitySecondsPrepared = began;
    bool hold = prepareTriggerHoldRequied && !IgnoreHoldPreparation;
    // The last wait is cut to what is left: 0.5 s runs as waits of 0.2, 0.2 and 0.1, with
    // remaining going 0.3, 0.1, -0.1. With the hold rule the loop goes on past zero until the
    // trigger is found released.
    while (remaining > 0.0f || hold) {
        // While held, remaining can already be zero or below, hence the lower bound on the wait.
        co_await engine::WaitForSeconds{std::max(0.0f, std::min(remaining, kPrepareStep))};
        // The comparison is strict: standing exactly at distanceInteruptPreparation does not
        // interrupt.
        const bool moved = moveInteruptPreparation &&
                           engine::Vec::Distance(o.transform()->position(), start) > distanceInteruptPreparation;
        if (moved || abilityActivationInterrupted) {
            // When the cause is distance, the flag was not set yet; this call marks the activation
            // as interrupted, which the bar's routine and the release test below depend on.
            InterruptAbilityActivation(Originator, false);
            const std::string text = "Preparation interrupted " + name + " will not activate";
            o.AddToDiagnosticLog(text);
            AbilityLog(o, text, LoggingType::AbilityInterruption);
            if (graphic) Host(DestroyObject(graphic, 0.0f, false, false, 0.0f));
            if (moveSelfWhenPreparing) o.StopMoveSelf();
            break;
        }
        if (hold && engine::Time::time - began > kHoldGrace) {
            // Letting go ends preparing even if the prepare time has not run out, and without
            // interrupting: remaining becomes -0.2 after the subtraction and the loop ends
            // normally.
            if (!ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Hold)) {
                hold = false;
                remaining = 0.0f;
            } else {
                // Offsets the subtraction below so that remaining stops at zero while the trigger
                // is held, instead of sinking further with each pass.
                remaining = std::max(remaining, kPrepareStep);
            }
        }
        remaining -= kPrepareStep;
    }

    // Turns the stored start time into the elapsed seconds, which include any time held beyond the
    // prepare time. InitiateRayCast passes the result on to the effects.
    abilitySecondsPrepared = engine::Time::time - abilitySecondsPrepared;
    o.AddToDiagnosticLog(fmt::format("{} was preparing for: {} seconds", name, abilitySecondsPrepared));
    AbilityLog(o, "Preparing " + name, LoggingType::Preparing);
    // The animations and the movement stop are started only by StartPreparingAesthetics, so
    // without it there is nothing to undo.
    if (!usePreparingAesthetics) co_return;
    EndStageRunners(AbilityAnimationState::Preparation, started);
    EndStageAnimators(AbilityAnimationState::Preparation, started);
    // With a duration the movement routines give movement back themselves.
    const bool release = stopMovementOnPreparingDuration == 0.0f || abilityActivationInterrupted;
    if (stopMovementOnPreparing && release)
        Host(ToggleOriginatorsMovement(Originator, true, stopMovementOnPreparingFreezePosition,
                                       stopMovementOnPreparingDisableComponents, 0.0f));
    if (stopMovementOnPreparingRaiseEvent && release) Host(RaiseOriginatorsToggleMovementEvent(Originator, true, 0.0f));
}

// The holds, lifts and moves of preparing run at the initiation speed, not the prepare time.
engine::GameObject* QOR_Ability::StartPreparingAesthetics(const EntityPtr& Originator, StageAnimations& Started) {
    // Started is filled only when the animations are allowed to play; otherwise it stays empty and
    // the closing loops do nothing. The returned pointer is put in a Ref by the caller, since the
    // graphic has to be checked again after waits.
    QOR_IEntity& o = *Originator;
    const auto adjusted = [&](float Value) { return ModifyTimeByInitiatingAdjustments(Originator, Value); };
    if (stopMovementOnPreparing)
        Host(ToggleOriginatorsMovement(Originator, false, stopMovementOnPreparingFreezePosition,
                                       stopMovementOnPreparingDisableComponents,
                                       adjusted(stopMovementOnPreparingDuration)));
    if (stopMovementOnPreparingRaiseEvent)
        Host(RaiseOriginatorsToggleMovementEvent(Originator, false, adjusted(stopMovementOnPreparingDuration)));
    // The facade's latest-request guard keeps an earlier lift from ending this one.
    if (defyGravityPreparing && defyGravityPreparingDuration > 0.0f)
        Host(o.DefyOriginatorGravity(adjusted(defyGravityPreparingDuration), adjusted(defyGravityPreparingDelay),
                                     defyGravityPreparingRaiseEvent));
    if (moveSelfWhenPreparing)
        Host(o.MoveSelfByOffset(moveSelfPreparingOffset, moveSelfPreparingForwardOffset, moveSelfPreparingRightOffset,
                                adjusted(moveSelfPreparingDuration), adjusted(moveSelfPreparingDelay), true));
    bool animate = true;
    if (moveSelfToTargetWhenPreparing) {
        // Delay and duration go in unadjusted because MoveSelfTowardsTarget scales them itself;
        // using adjusted here would apply the speed twice.
        const bool moves =
            MoveSelfTowardsTarget(Originator, moveSelfToTargetPreparingOffset, moveSelfToTargetPreparingForwardOffset,
                                  moveSelfToTargetPreparingRightOffset, moveSelfToTargetPreparingDelay,
                                  moveSelfToTargetPreparingDuration, moveSelfToTargetPreparingStopDistance, false);
        animate = moves || !moveSelfToTargetActivatePreparingAnimationOnlyWhenMoving;
    }
    engine::GameObject* graphic = ActivateGraphic(Originator, AbilityGraphicType::Preparing, false, 0);
    if (animate)
        Started =
            StartStageAnimations(Originator, AbilityAnimationState::Preparation, preparingAnimationRunnerOnEntity,
                                 preparingAnimationRunnerOnScrollGraphic, preparingAnimationRunnerOnWeapon,
                                 preparingAnimateOnEntity, preparingAnimateOnScrollGraphic, preparingAnimateOnWeapon);
    return graphic;
}

engine::Routine QOR_Ability::ActivatePreparingGUI(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    // Hides the member of the same name: this one is in adjusted seconds.
    const float prepareTime = GetAbilityPrepareTime();
    if (!showPrepareTimeOnGUI) co_return;
    const engine::Ref<engine::Text> text = Optional([&] { return Originator->preparingGUIText(); });
    const engine::Ref<engine::Slider> bar = Optional([&] { return Originator->preparingGUIBar(); });
    if (text) {
        text->text = name;
        Show(*text, true);
    }
    if (bar) {
        bar->maxValue = kBarFull;
        // The loop condition reads the bar's value, so a full bar left by an earlier run would end
        // the loop before it began.
        bar->SetValue(0.0f);
        Show(*bar, true);
    }
    const bool holdRequired = prepareTriggerHoldRequied && !IgnoreHoldPreparation;
    float elapsed = 0.0f;
    const auto held = [this] {
        return ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Hold);
    };
    // Without a bar the loop is skipped and the text stays only for the linger time.
    while (bar && bar->value() < kBarFull) {
        elapsed += engine::Time::fixedDeltaTime;
        // Half a second into a 1.0 s prepare time gives 0.5 * 100 = 50. The zero check avoids a
        // division by zero.
        float value = prepareTime > 0.0f ? std::clamp(elapsed / prepareTime, 0.0f, 1.0f) * kBarFull : kBarFull;
        // Held past its time the bar stays just short of full, between steps too.
        if (holdRequired && value >= kBarNearlyFull && held()) value = kBarHeld;
        bar->SetValue(value);
        co_await engine::WaitForFixedUpdate{};
        // The bar may have been destroyed during the wait, so it is tested before the next use.
        if (!bar) break;
        if (holdRequired) {
            if (!held()) break;
            if (bar->value() >= kBarNearlyFull) bar->SetValue(kBarHeld);
        }
        if (abilityActivationInterrupted) {
            if (text) text->text = "Activation interrupted!!";
            break;
        }
    }
    co_await engine::WaitForSeconds{kBarLinger};
    if (bar) Show(*bar, false);
    if (text) Show(*text, false);
}

// ---------------------------------------------------------------- shared by preparing and initiating

void QOR_Ability::SendProjectilesToStart(const EntityPtr& Originator, float SpeedAdjustment) {
    // Needs either a graphic of its own or the original projectile to send.
    if (!useProjectileToStartPosition || !(projToStartPosGraphic.GameObject() || useOriginalProjectilePTS)) return;
    const float delay = QOR_Utilities::ModifyTimeByPercentage(SpeedAdjustment, projToStartDelay);
    Host(SendProjectileToStartPosition(
        Originator, GetStartingPositionObject(Originator, AbilityStartPositionType::StartPosition, nullptr),
        startingPositionOffset, startingPositionForwardOffset, startingPositionRightOffset, delay));
    for (const AdditionalStartingPosition& extra : additionalStartingPositions)
        Host(SendProjectileToStartPosition(
            Originator,
            GetStartingPositionObject(Originator, AbilityStartPositionType::AdditionalStartPosition, &extra),
            extra.startingPositionOffset, extra.startingPositionForwardOffset, extra.startingPositionRightOffset,
            delay));
}

// The ability's own target wins over the originator's target, and the soft target comes last; the
// result may be null.
engine::GameObject* QOR_Ability::DestinationOf(QOR_IEntity& Originator) const {
    if (target) return target.get();
    if (engine::GameObject* hard = Originator.target()) return hard;
    return Originator.softTarget();
}

// True when the originator is sent somewhere. KeepHeight moves towards the mouse point at
// the originator's own height.
bool QOR_Ability::MoveSelfTowardsTarget(const EntityPtr& Originator, engine::Vector3 Offset, float ForwardOffset,
                                        float RightOffset, float Delay, float Duration, float StopDistance,
                                        bool KeepHeight) {
    QOR_IEntity& o = *Originator;
    const float duration = ModifyTimeByInitiatingAdjustments(Originator, Duration);
    const float delay = ModifyTimeByInitiatingAdjustments(Originator, Delay);
    engine::GameObject* destination = DestinationOf(o);
    if (!destination) {
        // Without a destination only the mouse behaviour moves the originator, and StopDistance
        // plays no part in it.
        if (noTargetRotateBehaviour != AbilityNoTargetRotateBehaviour::MousePosition) return false;
        engine::Vector3 point = GetMousePosition(Originator);
        if (KeepHeight) point.y = o.transform()->position().y;
        Host(o.MoveSelfToPosition(point, Offset, ForwardOffset, RightOffset, duration, delay));
        return true;
    }
    const float distance = engine::Vec::Distance(destination->transform()->position(), o.transform()->position());
    // The margin avoids starting a tiny move: with a stop distance of 2.0, a target 2.5 away or
    // nearer causes none.
    if (distance <= StopDistance + kStopDistanceMargin) return false;
    Host(o.MoveSelfToObject(destination, StopDistance, Offset, ForwardOffset, RightOffset, duration, delay));
    return true;
}

QOR_Ability::StageAnimations QOR_Ability::StartStageAnimations(const EntityPtr& Originator, AbilityAnimationState State,
                                                               bool RunnerOnEntity, bool RunnerOnScrollGraphic,
                                                               bool RunnerOnWeapon, bool AnimateOnEntity,
                                                               bool AnimateOnScrollGraphic, bool AnimateOnWeapon) {
    QOR_IEntity& o = *Originator;
    // Whatever is started is recorded, and the End functions work from that record, so a weapon
    // swapped during the stage still has its animation ended on the object that began it.
    StageAnimations started;
    if (RunnerOnEntity) started.runners.emplace_back(o.animationRunner());
    if (RunnerOnScrollGraphic) started.runners.emplace_back(GetCurrentScrollAbilityAnimationRunner(Originator));
    if (RunnerOnWeapon)
        for (QOR_AnimationsRunner* runner : o.GetCurrentEquippedWeaponAnimationRunners())
            started.runners.emplace_back(runner);
    if (AnimateOnEntity) started.animators.emplace_back(o.animator());
    if (AnimateOnScrollGraphic) started.animators.emplace_back(GetCurrentScrollAbilityAnimator(Originator));
    if (AnimateOnWeapon)
        for (engine::Animator* animator : o.GetCurrentEquippedWeaponAnimators())
            started.animators.emplace_back(animator);
    for (const auto& runner : started.runners) StartAnimationRunner(State, runner.get());
    for (const auto& animator : started.animators) StartAnimation(State, animator.get());
    return started;
}

void QOR_Ability::EndStageRunners(AbilityAnimationState State, const StageAnimations& Started) {
    for (const auto& runner : Started.runners) EndAnimationRunner(State, runner.get(), 0.0f);
}

void QOR_Ability::EndStageAnimators(AbilityAnimationState State, const StageAnimations& Started) {
    for (const auto& animator : Started.animators) EndAnimation(State, animator.get());
}

}  // namespace QORToolkit
