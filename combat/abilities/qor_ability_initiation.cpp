// The initiation stage: the move itself with its adjusted timings and aesthetics, the wait for
// the firing moment, the costs, the cooldown start and the launch.
#include <algorithm>
#include <cmath>
#include <utility>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

using AbilityStages::AbilityLog;
using AbilityStages::Host;

namespace {

// Longer firing delays are waited in pieces of this length, with the interruption flag read
// between them: 2.5 s becomes 1, 1 and 0.5. Delays below kFiringInOnePiece are a single wait.
constexpr float kFiringStep = 1.0f;
constexpr float kFiringInOnePiece = 0.3f;
// Added to the longer animation when no explicit stop duration is set, so movement returns
// slightly after the animations end.
constexpr float kHoldPastAnimations = 0.07f;
constexpr float kKeyWaitStart = 0.1f;
constexpr float kAnimatorSpeedReturn = 0.1f;
constexpr float kIKReturn = 0.3f;
constexpr float kFullProgress = 100.0f;

}  // namespace

// Returns the ability's own speed adjustment, optionally combined with a share of a stat. With a
// base of 100, a percentageValue of 50 and a stat of 40, v is 20: Add gives 120, Minus 80, Divide
// 5 and Multiply 2000.
float QOR_Ability::GetAbilityInitiatingBaseSpeedAdjustment(EntityPtr Originator) const {
    const float a = abilityInitiatingBaseSpeedAdjustment;
    if (!modifyAbilityInitiatingBaseSpeedByStat) return a;
    const auto& mod = abilityInitiatingBaseSpeedStatModification;
    const float v = mod.percentageValue / 100.0f *
                    Originator->GetStatValue(mod.statName, mod.statIntegrationType, CKStatType::Stat);
    switch (mod.arithmeticOperator) {
        case Effect::ArithmeticOperators::Add:
            return a + v;
        case Effect::ArithmeticOperators::Minus:
            return a - v;
        case Effect::ArithmeticOperators::Divide:
            // A stat of zero would divide by zero, so the base stays unchanged.
            return v == 0.0f ? a : a / v;
        case Effect::ArithmeticOperators::Multiply:
            return a * v;
    }
    return a;
}

// Applies the ability's own adjustment first and the originator's global one to that result.
// Delays and durations of this stage go through here so they keep pace with each other.
float QOR_Ability::ModifyTimeByInitiatingAdjustments(EntityPtr Originator, float Value) {
    const float own = QOR_Utilities::ModifyTimeByPercentage(GetAbilityInitiatingBaseSpeedAdjustment(Originator), Value);
    return QOR_Utilities::ModifyTimeByPercentage(Originator->GetAbilityGlobalInitiationSpeedAdjustment(), own);
}

// ---------------------------------------------------------------- start: re-target and key wait

engine::Routine QOR_Ability::StartInitiating(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    if (abilityActivationInterrupted) co_return;
    // Taken once per activation and reused by the aesthetics for the animator speed and the
    // projectiles. 100 stands for no global change.
    abilityCurrentInitiationSpeedAdjustment =
        ignoreGlobalInitiatingSpeedAdjustments ? 100.0f : Originator->GetAbilityGlobalInitiationSpeedAdjustment();
    // A target that has become part of the ability object is no target any more.
    if (CarriesItsTarget()) {
        // Cleared on the ability and on the originator, then searched anew and awaited, so the
        // following steps see the new result.
        target = nullptr;
        Originator->RemoveTarget();
        co_await Host(EstablishTargets(Originator, false, true));
    }
    if (waitForKeyBeforeInitiating) co_await Host(WaitForInitiatingKey(Originator));
    // Started but not awaited: this routine ends while the animations still play. If the key wait
    // ended through an interruption, the aesthetics return at their own first check.
    Host(ActivateInitiatingAesthetics(Originator));
}

// True when the current target is among the carried surrounding objects and the ability travels
// to, or starts at, a target. In other modes a carried target does no harm and is kept.
bool QOR_Ability::CarriesItsTarget() const {
    if (!includeSurroundingObject || !surroundingObjectTarget || !target) return false;
    const bool carried = std::any_of(surroundingObjects.begin(), surroundingObjects.end(),
                                     [this](const auto& obj) { return obj.get() == target.get(); });
    return carried && (travelType == TravelType::SelectedTarget || travelType == TravelType::NearestTag ||
                       startingPosition == StartingPosition::Target);
}

// Holds the ability until the key event arrives and, where the ability needs a target, until there
// is one. A key press without the needed target logs a request and waits for another press. An
// interruption ends it in every case.
engine::Routine QOR_Ability::WaitForInitiatingKey(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    // The key is not polled during this fixed wait plus the configured one, even when the
    // configured delay is zero.
    co_await engine::WaitForSeconds{kKeyWaitStart};
    co_await engine::WaitForSeconds{waitForKeyBeforeInitiatingDelay};
    for (;;) {
        while (!InitiatingKeyEvent()) co_await engine::NextFrame{};
        // The target is looked up after the key event, so the player can change it right up to the
        // press.
        if (waitForKeyAllowChangeOfTarget &&
            (travelType == TravelType::SelectedTarget || travelType == TravelType::ToWorld))
            co_await Host(EstablishTargets(Originator, false, false));
        const bool needsTarget =
            travelType == TravelType::SelectedTarget || startingPosition == StartingPosition::Target;
        if (target || !needsTarget || abilityActivationInterrupted) co_return;
        AbilityLog(*Originator, "Please select new target", LoggingType::AbilityActivation);
        // Needed to leave the frame: the same key event may still be true, and the loop would
        // otherwise spin without yielding.
        co_await engine::NextFrame{};
    }
}

// An interruption counts as an event so that the wait can end. With onKeyDown the sense is
// reversed: the event is the key no longer being held, which means releasing it.
bool QOR_Ability::InitiatingKeyEvent() const {
    using State = AbilityButtonPressState;
    using Press = AbillityButtonPressType;
    return abilityActivationInterrupted || (onKeyPress && ButtonPressed(State::WaitBeforeInitiating, Press::Press)) ||
           (onKeyDown && !ButtonPressed(State::WaitBeforeInitiating, Press::Hold));
}

// ---------------------------------------------------------------- aesthetics

engine::Routine QOR_Ability::ActivateInitiatingAesthetics(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    QOR_IEntity& o = *Originator;
    if (abilityActivationInterrupted) co_return;
    if (projectileToStartType == ProjectileToStartType::Initiating)
        SendProjectilesToStart(Originator, abilityCurrentInitiationSpeedAdjustment);
    ObjectList graphics;
    // Holds only for an ability that is a toggle, cannot be cast while toggled and is set to
    // repeat. Its animations are left running below.
    const bool toggledLoop =
        abilityToggle != AbilityToggle::Off && !canCastWhenToggled && repeatInitiatingAnimationWhilstToggled;
    if (useInitiatingAesthetics) {
        o.AddToDiagnosticLog("Initiating " + name);
        RotateOriginatorToTarget(Originator);
        const bool hasClip = initiatingAnimationRunnerClip.AnimationClip() != nullptr;
        const bool hasParameter = !initiatingAnimatorParameter.empty();
        // Without a clip the duration drops out, but the runner delay still counts towards the
        // stage's time.
        float runnerTime =
            (hasClip ? initiatingAnimationRunnerClipDuration : 0.0f) + initiatingAnimationRunnerClipDelay;
        float animatorTime = hasParameter ? initiatingAnimatorDuration : 0.0f;
        // An explicit duration wins. Otherwise a clip of 0.8 s with a delay of 0.1 s beside a 0.5
        // s animator track gives 0.9 + 0.07 = 0.97 s, before the speed adjustments.
        StartInitiatingMovement(Originator, stopMovementOnInitiateDuration > 0.0f
                                                ? stopMovementOnInitiateDuration
                                                : std::max(runnerTime, animatorTime) + kHoldPastAnimations);
        graphics = ShowInitiatingGraphics(Originator);
        const StageAnimations started = StartStageAnimations(
            Originator, AbilityAnimationState::Initiate, initiatingAnimationRunnerOnEntity,
            initiatingAnimationRunnerOnScrollGraphic, initiatingAnimationRunnerOnWeapon, initiatingAnimateOnEntity,
            initiatingAnimateOnScrollGraphic, initiatingAnimateOnWeapon);
        // Tells this run apart from a later one. Once abilityActivationTime is newer, the loop
        // returns without touching the animator speed, which by then belongs to the newer
        // activation.
        const float requestTime = engine::Time::time;
        // A toggle that repeats its animations keeps them until it is toggled off.
        if (!toggledLoop) {
            // The ability's own adjustment is applied to a speed of 1, then the global adjustment
            // recorded in StartInitiating to that result.
            o.ModifyAnimatorSpeed(requestTime, QOR_Utilities::PercentageOfValue(
                                                   abilityCurrentInitiationSpeedAdjustment,
                                                   QOR_Utilities::PercentageOfValue(
                                                       GetAbilityInitiatingBaseSpeedAdjustment(Originator), 1.0f)));
            // A track that is not in use counts as done from the start, so its end call is never
            // made.
            bool runnerDone = !hasClip;
            bool animatorDone = !hasParameter;
            runnerTime = ModifyTimeByInitiatingAdjustments(Originator, runnerTime);
            animatorTime = ModifyTimeByInitiatingAdjustments(Originator, animatorTime);
            float remaining = std::max(runnerTime, animatorTime);
            while (remaining > 0.0f) {
                if (abilityActivationInterrupted) {
                    // Zeroing all three lets the checks below end both tracks in this same pass
                    // and then stops the loop.
                    runnerTime = animatorTime = remaining = 0.0f;
                } else {
                    const float shorter = std::min(runnerTime, animatorTime);
                    // While both tracks run and the shorter has less than a full step left, only
                    // that rest is waited, so the shorter track ends on time and not a step late.
                    const bool bothRun = runnerTime > 0.0f && animatorTime > 0.0f;
                    co_await engine::WaitForSeconds{
                        bothRun && shorter < QOR_Utilities::kCountdownStep ? shorter : std::min(remaining, QOR_Utilities::kCountdownStep)};
                    // A hit stop holds the countdown; the step it was seen in does not count.
                    if (hitStopCurrentlyActive) {
                        while (hitStopCurrentlyActive) co_await engine::WaitForSeconds{QOR_Utilities::kCountdownStep};
                        co_await engine::NextFrame{};
                    } else {
                        runnerTime -= QOR_Utilities::kCountdownStep;
                        animatorTime -= QOR_Utilities::kCountdownStep;
                        remaining -= QOR_Utilities::kCountdownStep;
                    }
                }
                // A newer activation of this ability has taken the animations over.
                if (requestTime < abilityActivationTime) co_return;
                // The done flag keeps the end call to one, as the time stays at or below zero
                // while the longer track continues.
                if (runnerTime <= 0.0f && !runnerDone) {
                    runnerDone = true;
                    EndStageRunners(AbilityAnimationState::Initiate, started);
                }
                if (animatorTime <= 0.0f && !animatorDone) {
                    animatorDone = true;
                    EndStageAnimators(AbilityAnimationState::Initiate, started);
                }
            }
            // StartInitiatingMovement stopped movement for the full hold time, so an interruption
            // has to give it back and tell the listeners at once.
            if (abilityActivationInterrupted) {
                Host(ToggleOriginatorsMovement(Originator, true, stopMovementOnInitiateFreezePosition,
                                               stopMovementOnInitiateDisableComponents, 0.0f));
                Host(RaiseOriginatorsToggleMovementEvent(Originator, true, 0.0f));
            }
            // The speed returns to 1 after a short pause. The request time is the one used to set
            // it, so both calls belong to the same run.
            co_await engine::WaitForSeconds{kAnimatorSpeedReturn};
            o.ModifyAnimatorSpeed(requestTime, 1.0f);
            if (!persistIK) Host(o.ToggleIK(abilityActivationTime, true, kIKReturn));
        }
    }
    // Everything from here on is cleanup after an interruption. It also runs for abilities without
    // aesthetics, where the graphics list is simply empty.
    if (!abilityActivationInterrupted) co_return;
    // Entries can have gone null by now, since the graphics may have been destroyed during the
    // countdown.
    for (const auto& graphic : graphics)
        if (graphic) Host(DestroyObject(graphic, 0.0f, false, false, 0.0f));
    AbilityLog(o, "initiating interupted " + name + " will not fire", LoggingType::AbilityInterruption);
    if (moveSelfWhenInitiating) o.StopMoveSelf();
}

// Starts the movement side of the stage: stopping the originator, lifting it off gravity, and
// moving it by an offset or towards the target. The switches are independent, so several can act
// at once, and nothing here is awaited. HoldTime arrives unadjusted and is scaled by the lambda.
void QOR_Ability::StartInitiatingMovement(const EntityPtr& Originator, float HoldTime) {
    QOR_IEntity& o = *Originator;
    const auto adjusted = [&](float Value) { return ModifyTimeByInitiatingAdjustments(Originator, Value); };
    if (stopMovementOnInitiate)
        Host(ToggleOriginatorsMovement(Originator, false, stopMovementOnInitiateFreezePosition,
                                       stopMovementOnInitiateDisableComponents, adjusted(HoldTime)));
    if (stopMovementOnInitiateRaiseEvent)
        Host(RaiseOriginatorsToggleMovementEvent(Originator, false, adjusted(HoldTime)));
    // The switch alone is not enough: a duration of zero or less starts nothing.
    if (defyGravityInitiating && defyGravityInitiatingDuration > 0.0f)
        Host(o.DefyOriginatorGravity(adjusted(defyGravityInitiatingDuration), adjusted(defyGravityInitiatingDelay),
                                     defyGravityInitiatingRaiseEvent));
    if (moveSelfWhenInitiating)
        Host(o.MoveSelfByOffset(moveSelfInitiatingOffset, moveSelfInitiatingForwardOffset,
                                moveSelfInitiatingRightOffset, adjusted(moveSelfInitiatingDuration),
                                adjusted(moveSelfInitiatingDelay), true));
    if (moveSelfToTargetWhenInitiating)
        MoveSelfTowardsTarget(Originator, moveSelfToTargetInitiatingOffset, moveSelfToTargetInitiatingForwardOffset,
                              moveSelfToTargetInitiatingRightOffset, moveSelfToTargetInitiatingDelay,
                              moveSelfToTargetInitiatingDuration, moveSelfToTargetInitiatingStopDistance, true);
}

// A melee ability that shows them with the ability object leaves them to the launch.
QOR_Ability::ObjectList QOR_Ability::ShowInitiatingGraphics(const EntityPtr& Originator) {
    ObjectList shown;
    if (abilityType == AbilityType::Melee && initiatingAestheticActivateWithAbility) return shown;
    if (engine::GameObject* graphic = ActivateGraphic(Originator, AbilityGraphicType::Initiating, false, 0))
        shown.emplace_back(graphic);
    // k is the index in additionalStartingPositions, not a count of graphics shown. Skipped
    // positions keep their number, so the graphic is matched to the right position.
    for (std::size_t k = 0; k < additionalStartingPositions.size(); ++k) {
        if (!additionalStartingPositions[k].repeatInitiatingGraphic) continue;
        if (engine::GameObject* graphic = ActivateGraphic(
                Originator, AbilityGraphicType::InitiatingAdditionalStartingPosition, false, static_cast<int>(k)))
            shown.emplace_back(graphic);
    }
    return shown;
}

// ---------------------------------------------------------------- firing

engine::Routine QOR_Ability::InitiateAbility(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    QOR_IEntity& o = *Originator;
    // The tag limits only the game speed change and the camera shake. An empty tag admits every
    // originator, and a mismatch does not stop the ability from firing.
    if (globalImpactRequiredTag.empty() ||
        QOR_Utilities::ObjectHasTag(o.gameObject(), QOR_Utilities::ConvertTags(o, globalImpactRequiredTag))) {
        if (modifyGameSpeedOnInitiation)
            Host(QOR_Utilities::ModifyGameSpeed(modifyGameSpeedOnInitiationSpeedFactor,
                                                modifyGameSpeedOnInitiationDuration, modifyGameSpeedOnInitiationDelay));
        if (shakeCameraOnInitiation)
            Host(o.ShakeCamera(shakeCameraOnInitiationDuration, shakeCameraOnInitiationAmount,
                               shakeCameraOnInitiationSpeed, shakeCameraOnInitiationDelay));
    }
    // With any other delay type both branches are skipped and the ability goes on without waiting.
    if (intiatingProjectileDelayType == AbilityInitiationDelayType::AfterDelay) {
        float delay = ModifyTimeByInitiatingAdjustments(Originator, delayBetweenInitiatingAndProjectile);
        if (delay < kFiringInOnePiece) {
            co_await engine::WaitForSeconds{std::max(0.0f, delay)};
        } else {
            for (; delay > 0.0f && !abilityActivationInterrupted; delay -= kFiringStep)
                co_await engine::WaitForSeconds{std::min(delay, kFiringStep)};
        }
    } else if (intiatingProjectileDelayType == AbilityInitiationDelayType::AtAnimationPercentage) {
        co_await Host(WaitForAnimationPercentage(Originator));
    }
    if (abilityActivationInterrupted) co_return;
    // Mana, stat or ammo may have been spent while this activation prepared.
    if (!PassesCostChecks(Originator)) {
        // Interrupting, and not merely returning, sets off the cleanup of the aesthetics that are
        // already running for this activation.
        InterruptAbilityActivation(Originator, false);
        co_return;
    }
    AbilityLog(o, "initiating " + name, LoggingType::Initiating);
    PayCosts(Originator);
    // Set before the launch even when the timer starts later. A ray cast returns below before
    // InitiateProjectile, so its timer starts here whatever startRecastAfterAbilityEnd says; for
    // the others DisableProjectile starts it.
    abilityOnCooldown = true;
    if (!startRecastAfterAbilityEnd || abilityType == AbilityType::RayCast) Host(StartCooldown(Originator));
    // The originator may have turned during the wait, so it is faced to the target again just
    // before the launch.
    RotateOriginatorToTarget(Originator);
    SetComboLock(nullptr);
    AbilityLog(o, "Activating " + name, LoggingType::AbilityActivation);
    o.AddToDiagnosticLog("Activating Ability " + name);
    if (abilityType == AbilityType::RayCast) {
        InitiateRayCast(Originator);
        co_return;
    }
    co_await Host(InitiateProjectile(Originator));
}

// Fires at the set percentage of the initiating clip, or once the clip has stopped or played
// through: a looping clip's progress wraps below 100 and would never reach a high mark, and
// a clip that never starts would hold the ability for ever.
engine::Routine QOR_Ability::WaitForAnimationPercentage(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    // The runner and animator are held by reference handles and tested again in the loop, because
    // either may disappear while the routine is suspended.
    const engine::Ref<QOR_AnimationsRunner> runner = Originator->animationRunner();
    const engine::Ref<engine::Animator> animator = Originator->animator();
    if (!animator) co_return;
    const engine::Ref<engine::AnimationClip> clip = initiatingAnimationRunnerClip.AnimationClip();
    const float mark = initiatingProjectileDelayAnimationPercentage;
    // Upper limit for the clip branch: the clip's delay plus duration, scaled by the speed
    // adjustments. It also covers a clip that never reports running.
    const float deadline = engine::Time::time +
                           ModifyTimeByInitiatingAdjustments(
                               Originator, initiatingAnimationRunnerClipDelay + initiatingAnimationRunnerClipDuration);
    // Before the clip starts it is not running either. Only running followed by not running means
    // that it has ended.
    bool seenRunning = false;
    // Baseline for the branch without a clip: a change of state hash, or a full pass since this
    // moment, ends the wait.
    const engine::AnimatorStateInfo first = animator->GetCurrentAnimatorStateInfo(0);
    while (!abilityActivationInterrupted && animator) {
        if (clip) {
            if (!runner) co_return;
            const bool running = runner->IsAnimationRunning(clip.get());
            seenRunning = seenRunning || running;
            const float progress = runner->GetCurrentAnimationProgress();
            // The second test lets a mark above 100 still fire when the clip is complete.
            if (progress >= mark || progress >= kFullProgress) co_return;
            if ((seenRunning && !running) || engine::Time::time >= deadline) co_return;
        } else {
            const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
            // Nothing is left to wait for when there are no layers, the state has no length, the
            // animator moved to another state, or a state that does not loop has reached its end.
            const bool stopped = animator->layerCount() == 0 || state.length <= 0.0f ||
                                 state.fullPathHash != first.fullPathHash ||
                                 (!state.loop && state.normalizedTime >= 1.0f);
            // Measured from the starting point: a looping state first seen at 0.4 has played
            // through at 1.4.
            const bool playedThrough = state.normalizedTime - first.normalizedTime >= 1.0f;
            // normalizedTime counts whole loops too, so only its fraction is compared: 2.35 means
            // 35 percent of the current loop.
            if (stopped || playedThrough || std::fmod(state.normalizedTime, 1.0f) * kFullProgress >= mark) co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

// Takes mana, stat and ammo for one activation. It does not check whether they suffice;
// InitiateAbility must run PassesCostChecks first.
void QOR_Ability::PayCosts(const EntityPtr& Originator) {
    QOR_IEntity& o = *Originator;
    o.AdjustMana(-manaCost);
    // Skipped for a cost of zero or less, so a negative statCost cannot raise the stat.
    if (statCost > 0.0f) o.AdjustStatValue(statCostName, -statCost, statCostIntegrationType, CKStatType::Attribute);
    if (!UseAmmo) return;
    // One round is taken either from the equipped weapon or from the ability's own ammo, never
    // from both.
    if (useEquippedWeaponAmmo) {
        o.AdjustEquippedWeaponAmmo(-1, false);
    } else {
        AdjustAmmo(-1, Originator, false);
    }
}

}  // namespace QORToolkit
