// The activation run: the spine that starts each stage in turn, and its interruption.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/core/qor_ientity.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

using AbilityStages::Host;

namespace {

// Applied at the normal end of a run; one that stops right after targeting does not hold off
// weapon blocking.
constexpr float kWeaponBlockHoldOff = 0.7f;

}  // namespace

// Runs the stages one after another: a hosted routine that is awaited has to finish before the
// next one starts. The spine itself checks once whether to stop, after targeting. Later stages are
// started even if the flag has gone up since, and the clean-up after them still runs.
engine::Routine QOR_Ability::ActivateAbility(EntityPtr Originator) {
    const AbilityPtr self = Self();  // the run keeps its record alive
    abilityActivationTime = engine::Time::time;
    abilitySecondsPrepared = 0.0f;
    // Paired with a removal on both ways out, the early return and the normal end. A new exit
    // needs one too, or the ability stays listed as activating.
    Originator->AddToActivatingAbilities(self);
    if (abilityActivationRaiseEvent) RaiseOriginatorsAbilityActivationEvent(Originator);
    // The record is reused between activations, so a flag left by an interrupted run would end
    // this one right after targeting.
    abilityActivationInterrupted = false;
    hitStopCurrentlyActive = false;
    hitStopCurrentTotalExtendDuration = 0.0f;
    ActivateLinkedAbilities(Originator);
    if (travelType == TravelType::Crosshair) rayCastTargetPosition = GetCrosshairRayCastPosition(Originator);
    co_await Host(EstablishTargets(Originator, true, false));

    if (includeSurroundingObject) {
        surroundingObjects.clear();
        for (engine::GameObject* found : GetSurroundingObjects(Originator)) surroundingObjects.emplace_back(found);
    }
    if (abilityActivationInterrupted || RestrictedByHit(Originator)) {
        Originator->ModifyAnimatorSpeed(engine::Time::time, 1.0f);
        Originator->RemoveFromActivatingAbilities(self);
        co_return;
    }
    // Not awaited, so the IK change runs alongside preparing instead of delaying it.
    if (!persistIK) Host(Originator->ToggleIK(abilityActivationTime, false, 0.0f));
    co_await Host(StartPreparing(Originator));
    co_await Host(StartInitiating(Originator));
    co_await Host(InitiateAbility(Originator));

    if (tempAbilityActivationIntervalAdjustment != 0.0f)
        Originator->TemporarilyAdjustAbilityActivationInterval(
            ModifyTimeByInitiatingAdjustments(Originator, tempAbilityActivationIntervalAdjustment));
    // The noted type is put back so that the next activation starts from it again, and the note is
    // cleared so that it is restored once.
    if (noTargetStillTravel && noTargetStillTravelActivated != NoTargetStillTravelPreviousType::None) {
        travelType = noTargetStillTravelActivated == NoTargetStillTravelPreviousType::SelectedTarget
                         ? TravelType::SelectedTarget
                         : TravelType::NearestTag;
        noTargetStillTravelActivated = NoTargetStillTravelPreviousType::None;
    }
    RemovePreActivatedProjectile(true, nullptr);
    surroundingObjects.clear();
    Originator->EnableOriginatorsAbilitiesAfterEvent(abilityID, AbilityEvent::Activation);
    Originator->RemoveFromActivatingAbilities(self);
    // An interruption raises the completion event itself, so the flag check keeps listeners from
    // hearing it twice for one run.
    if (!abilityActivationInterrupted && abilityActivationCompleteRaiseEvent &&
        abilityActivationCompleteEventType == AbilityActivationCompleteEventType::AbilityInitiated)
        RaiseOriginatorsAbilityActivationCompleteEvent(Originator);
    Originator->PreventWeaponBlockingForDuration(kWeaponBlockHoldOff);
}

// Only raises the flag: each stage routine sees it at its next check and ends on its own.
void QOR_Ability::InterruptAbilityActivation(EntityPtr Originator, bool HitInterrupted) {
    // Further calls for the same run stop here, which keeps the completion event and the movement
    // release to a single round.
    if (abilityActivationInterrupted || (HitInterrupted && hitPreventionWontInterruptActivation)) return;
    abilityActivationInterrupted = true;
    // Without an originator the flag is still set, so the run can end; there is merely nobody to
    // notify.
    if (!Originator) return;
    const bool usesTrail =
        initiatingUseWeaponTrail || std::any_of(additionalStartingPositions.begin(), additionalStartingPositions.end(),
                                                [](const AdditionalStartingPosition& p) { return p.useWeaponTrail; });
    if (abilityType == AbilityType::Melee && usesTrail) Originator->InterruptEquippedWeaponTrails();
    if (abilityActivationCompleteRaiseEvent) Originator->RaiseAbilityActivationCompleteEvent(name, abilityID);
    if (stopMovementOnPreparingRaiseEvent || stopMovementOnInitiateRaiseEvent)
        Host(RaiseOriginatorsToggleMovementEvent(Originator, true, 0.0f));
    Originator->ToggleMovement(engine::Time::time, true, true, true);
}

void QOR_Ability::RaiseOriginatorsAbilityActivationEvent(EntityPtr Originator) {
    Originator->RaiseAbilityActivationEvent(name, abilityID);
}

void QOR_Ability::RaiseOriginatorsAbilityActivationCompleteEvent(EntityPtr Originator) {
    Originator->RaiseAbilityActivationCompleteEvent(name, abilityID);
}

}  // namespace QORToolkit
