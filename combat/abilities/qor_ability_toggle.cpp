// Toggle abilities: objects that live until the player turns them off, and the timed
// movement switches that the stages share.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

// Each call appends, so one toggle can hold several objects and isToggled stays true while at
// least one is active. ToggleOff destroys only what is listed here.
void QOR_Ability::ToggleOn(EntityPtr Originator, engine::GameObject* AbilityObj) {
    toggled = true;
    toggledAbilityObj.emplace_back(AbilityObj);
    // This restriction is lifted by ToggleOff, or by ForgetEndedToggle when the objects ended by
    // other means.
    if (!canCastWhenToggled) Originator->ToggledAbilityRestrictsAbilityActivation(true);
    AbilityStages::AbilityLog(*Originator, name + " toggled on", LoggingType::AbilityActivation);
}

// Objects deactivated or destroyed by anyone count as toggled off.
bool QOR_Ability::isToggled() const {
    return toggled && std::any_of(toggledAbilityObj.begin(), toggledAbilityObj.end(),
                                  [](const auto& obj) { return obj && obj->activeInHierarchy(); });
}

bool QOR_Ability::ToggleOffTriggered(EntityPtr Originator) {
    // The crosshair condition comes before all other checks, so it holds back even a cancel or a
    // pending autoCast.
    if (requireCrossHairOverride && !Originator->crosshairOverrideActive()) return false;
    if (autoCast) {
        // The answer uses up autoCast: the next call goes on to the input checks, so asking twice
        // can give two different results.
        autoCast = false;
        return true;
    }
    if (Originator->CancelTriggered()) return true;
    if (Originator->currentScrollAbility().get() == this) {
        // For the current scroll ability the shared activation button stands in for its own
        // trigger: Hold ends once the button is no longer pressed, OnOff when it is pressed.
        if (abilityToggle == AbilityToggle::Hold)
            return !Originator->CurrentScrollAbilityActivationButtonPressed(false);
        if (abilityToggle == AbilityToggle::OnOff) return Originator->CurrentScrollAbilityActivationButtonPressed(true);
    }
    // A scroll ability that is not the current one skips this test, since its unpressed trigger
    // would end a Hold at once. ToggleOffRequested decides that case.
    if (!scrollAbility && abilityToggle == AbilityToggle::Hold)
        return !ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Hold);
    if (abilityToggle == AbilityToggle::OnOff)
        return ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Press);
    return false;
}

// Asked by the input, or a scroll ability swapped away while it holds other activations off.
bool QOR_Ability::ToggleOffRequested(EntityPtr Originator) {
    // Testing for a live object first keeps ToggleOffTriggered from using up autoCast when there
    // is nothing to turn off.
    if (!isToggled()) return false;
    if (ToggleOffTriggered(Originator)) return true;
    return scrollAbility && !canCastWhenToggled && Originator->currentScrollAbility().get() != this;
}

// Objects that went inactive elsewhere leave the toggle off, so it stops restricting.
void QOR_Ability::ForgetEndedToggle(EntityPtr Originator) {
    // Acts only when the flag is set but no object is active, so the restriction is lifted once,
    // not on every later call.
    if (!toggled || isToggled()) return;
    toggled = false;
    toggledAbilityObj.clear();
    if (!canCastWhenToggled) Originator->ToggledAbilityRestrictsAbilityActivation(false);
}

// Forcing skips both the input test and the live-object test, and the call then returns true even
// if nothing was on.
bool QOR_Ability::ToggleOff(EntityPtr Originator, bool ForceToggleOff) {
    if (!ForceToggleOff && !ToggleOffRequested(Originator)) {
        ForgetEndedToggle(Originator);
        return false;
    }
    toggled = false;
    // The list is moved out and the flag dropped before anything is destroyed, so code reached
    // through DestroyAbility finds the toggle already off and cannot change the list being walked.
    const ObjectList ending = std::move(toggledAbilityObj);
    toggledAbilityObj.clear();
    for (const auto& obj : ending)
        if (obj && obj->activeInHierarchy()) DestroyAbility(obj.get());
    AbilityStages::AbilityLog(*Originator, name + " toggled off", LoggingType::AbilityActivation);
    if (!canCastWhenToggled && repeatInitiatingAnimationWhilstToggled) {
        const auto state = AbilityAnimationState::Initiate;
        if (initiatingAnimationRunnerOnEntity) EndAnimationRunner(state, Originator->animationRunner(), 0.0f);
        if (initiatingAnimationRunnerOnScrollGraphic)
            EndAnimationRunner(state, GetCurrentScrollAbilityAnimationRunner(Originator), 0.0f);
        if (initiatingAnimationRunnerOnWeapon)
            for (QOR_AnimationsRunner* runner : Originator->GetCurrentEquippedWeaponAnimationRunners())
                EndAnimationRunner(state, runner, 0.0f);
        if (initiatingAnimateOnEntity) EndAnimation(state, Originator->animator());
        if (initiatingAnimateOnScrollGraphic) EndAnimation(state, GetCurrentScrollAbilityAnimator(Originator));
        if (initiatingAnimateOnWeapon)
            for (engine::Animator* animator : Originator->GetCurrentEquippedWeaponAnimators())
                EndAnimation(state, animator);
        auto& host = QOR_Utilities::mbSurrogate();
        if (stopMovementOnInitiate)
            host.StartCoroutine(ToggleOriginatorsMovement(Originator, true, stopMovementOnInitiateFreezePosition,
                                                          stopMovementOnInitiateDisableComponents, 0.0f));
        if (stopMovementOnInitiateRaiseEvent)
            host.StartCoroutine(RaiseOriginatorsToggleMovementEvent(Originator, true, 0.0f));
    }
    Originator->ToggledAbilityRestrictsAbilityActivation(false);
    return true;
}

// The undo carries the request time of the change, so a newer movement request made in
// between wins over it.
engine::Routine QOR_Ability::ToggleOriginatorsMovement(EntityPtr Originator, bool Enable, bool FreezePosition,
                                                       bool DisableComponents, float Duration) {
    // Read before the wait and used for both calls. With Enable false and a Duration of 2 started
    // at time 10, movement goes off at 10 and on at 12, both stamped 10.
    const float requestTime = engine::Time::time;
    Originator->ToggleMovement(requestTime, Enable, FreezePosition, DisableComponents);
    if (Duration <= 0.0f) co_return;
    co_await engine::WaitForSeconds{Duration};
    Originator->ToggleMovement(requestTime, !Enable, FreezePosition, DisableComponents);
}

engine::Routine QOR_Ability::RaiseOriginatorsToggleMovementEvent(EntityPtr Originator, bool Enable, float Duration) {
    const float requestTime = engine::Time::time;
    Originator->ToggleMovementRaiseEvent(requestTime, Enable);
    // Without a positive duration the event is raised once and this routine does not reverse it.
    if (Duration <= 0.0f) co_return;
    co_await engine::WaitForSeconds{Duration};
    Originator->ToggleMovementRaiseEvent(requestTime, !Enable);
}

}  // namespace QORToolkit
