// The activation gate: the ordered checks, the ability's own input tests and the combo chain.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// AI callers give a chain this much longer before it times out.
constexpr float kAIComboExtra = 4.0f;
// Takes the place of the longer allowance, and is not added to it, when an AI caller tests the
// first step while the chain's last step is the latest one locked.
constexpr float kAIComboExtraAtChainEnd = 1.0f;

}  // namespace

// The routine runs up to its first wait inside StartCoroutine, so the result tells whether it was
// interrupted in that opening part; a later interruption does not show here. IgnoreHoldPreparation
// is stored beforehand so that it is in place from the routine's first step.
bool QOR_Ability::Activate(EntityPtr Originator, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedCheck,
                           bool IgnoreComboCheck, bool IgnoreHoldPreparation_) {
    if (!CanActivate(Originator, IgnoreTriggerCheck, IgnoreActivationPermittedCheck, IgnoreComboCheck)) return false;
    Originator->StopWeaponBlocking();
    IgnoreHoldPreparation = IgnoreHoldPreparation_;
    QOR_Utilities::mbSurrogate().StartCoroutine(ActivateAbility(Originator));
    return !abilityActivationInterrupted;
}

// More than a query: it can use up autoCast, interrupt another activation, stop a reload and
// change combo locks. The order of the checks therefore decides which of these happen before a
// refusal, and calling it just to look has effects.
bool QOR_Ability::CanActivate(EntityPtr Originator, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedChecks,
                              bool IgnoreComboCheck) {
    QOR_IEntity& originator = *Originator;
    // Has to precede the isToggled test below, which turns a toggled ability away and would keep
    // this call from being reached.
    if (ToggleOff(Originator, false)) return false;
    if (!IgnoreTriggerCheck && !Triggered(Originator) && !ScrollAbilityTriggered(Originator)) return false;
    if (!abilityEnabled || abilityOnCooldown || isToggled()) return false;
    // ActivationForced stands first so that its interruption of the current activation happens
    // even when the caller ignores the permission check.
    if (!ActivationForced(Originator) && !IgnoreActivationPermittedChecks && !originator.abilityActivationPermitted())
        return false;
    if (requireCrossHairOverride && !originator.crosshairOverrideActive()) return false;
    if (!CorrectElevation(Originator) || RestrictedByHit(Originator) || !TargetExists(Originator)) return false;
    if (!PassesCostChecks(Originator)) return false;
    // Comes last because the combo test records the current key and may clear locks, which a call
    // refused earlier should leave alone.
    return IgnoreComboCheck || !IsComboBlocked(Originator, false, false);
}

// Surrounding objects, mana, stat, ammo and reload: the checks that tell the player why.
bool QOR_Ability::PassesCostChecks(const EntityPtr& Entity) {
    QOR_IEntity& Originator = *Entity;
    if (includeSurroundingObject) {
        const bool missing = (surroundingObjectTagRequired && GetSurroundingTags(Entity).empty()) ||
                             (surroundingObjectTargetRequired && GetSurroundingTarget(Entity) == nullptr);
        if (missing) {
            const std::string text = "Surrounding Object(s) required and none found to activate " + name;
            AbilityStages::Report(Originator, text, text, LoggingType::AbilityActivationError);
            return false;
        }
    }
    if (Originator.manaValue() < manaCost) {
        const std::string text = "Not enough mana to use " + name;
        AbilityStages::Report(Originator, text, text, LoggingType::NoMana);
        return false;
    }
    // A cost of 0 skips the lookup, so statCostName matters only for abilities with a stat cost.
    // Having exactly the cost is enough, as with mana.
    if (statCost > 0.0f &&
        Originator.GetStatValue(statCostName, statCostIntegrationType, CKStatType::Attribute) < statCost) {
        const std::string text = "Not enough " + statCostName + " to use " + name;
        AbilityStages::Report(Originator, text, text, LoggingType::NoMana);
        return false;
    }
    if (!UseAmmo) return true;
    if (!AmmoAvailable(Originator)) {
        AbilityStages::Report(Originator, "Not enough Ammo to use " + name,
                              scrollAbility ? "No more ammo. Unable to use " + name : "You have run out of " + name,
                              LoggingType::AmmoInformation);
        return false;
    }
    if (!ReloadNeeded(Originator)) return true;
    Originator.AddToDiagnosticLog(name + " needs reloading");
    if (scrollAbility) AbilityStages::AbilityLog(Originator, name + " needs reloading.", LoggingType::AmmoInformation);
    return false;
}

bool QOR_Ability::AmmoAvailable(QOR_IEntity& Originator) const {
    if (useEquippedWeaponAmmo) return Originator.EquippedWeaponHasAmmo();
    // A reloading scroll ability with 0 in reserve and 3 in the clip can still fire. With an empty
    // clip and 10 in reserve it passes here too, and ReloadNeeded then refuses it.
    return ammoCount != 0 || (scrollAbility && useReload && currentAmmoClipCount > 0);
}

// Firing from a clip that fills one by one stops that reload instead of waiting for it.
bool QOR_Ability::ReloadNeeded(QOR_IEntity& Originator) {
    if (useEquippedWeaponAmmo) return Originator.EquippedWeaponReloadRequired();
    if (!(scrollAbility && useReload && reloadRequired)) return false;
    // With 3 rounds in the clip the shot goes ahead and the flag tells the reload to stop; with 0
    // there is nothing to fire and the reload has to go on.
    if (reloadFillClip && currentAmmoClipCount >= 1) {
        reloadInterrupted = true;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- inputs and triggers

QOR_Ability::InputTriple QOR_Ability::TripleOf(AbilityButtonPressState State) const {
    switch (State) {
        case AbilityButtonPressState::AbilityTrigger:
            return {keyInputType, key, keyButton};
        case AbilityButtonPressState::AdditionalAbilityTrigger:
            return {additionalKeyInputType, additionalKey, additionalKeyButton};
        case AbilityButtonPressState::ColliderDelayTrigger:
            return {colliderDelayInputType, colliderDelayKey, colliderDelayButton};
        case AbilityButtonPressState::WaitBeforeInitiating:
            return {waitBeforeInitiatingInputType, waitBeforeInitiatingKey, waitBeforeInitiatingButton};
        case AbilityButtonPressState::ScrollQuickKey:
            return {scrollQuickInputType, scrollQuickKey, scrollQuickButton};
        case AbilityButtonPressState::CollisionEnabledAfterTrigger:
            return {enableCollisionAfterKeyInputType, enableCollisionAfterKey, enableCollisionAfterKeyButton};
    }
    return {InputType::Button, Key::None, {}};
}

bool QOR_Ability::ButtonPressed(AbilityButtonPressState State, AbillityButtonPressType PressType) const {
    const InputTriple input = TripleOf(State);
    const bool byButton = input.type == InputType::Button;
    // Other input types count as not pressed, whatever key or button is set.
    if (!byButton && input.type != InputType::Key) return false;
    switch (PressType) {
        case AbillityButtonPressType::Press:
            return byButton ? QOR_InputManager::GetButtonDown(input.button) : QOR_InputManager::GetKeyDown(input.key);
        case AbillityButtonPressType::Hold:
            return byButton ? QOR_InputManager::GetButton(input.button) : QOR_InputManager::GetKey(input.key);
    }
    return false;
}

bool QOR_Ability::ScrollQuickKeyPressed() const {
    return ButtonPressed(AbilityButtonPressState::ScrollQuickKey, AbillityButtonPressType::Press);
}

bool QOR_Ability::EnableCollisionTriggerPressed() const {
    return ButtonPressed(AbilityButtonPressState::CollisionEnabledAfterTrigger, AbillityButtonPressType::Press);
}

bool QOR_Ability::Triggered(EntityPtr Originator) {
    // A one-shot request that is cleared as it is read. It stands before the other tests, so it
    // also works for scroll abilities and while triggers are switched off.
    if (autoCast) {
        autoCast = false;
        return true;
    }
    if (scrollAbility || !Originator->CanActivateAbilitiesFromTriggers()) return false;
    if (triggerType == TriggerType::InputCombo)
        return !keyInputCombo.empty() && keyInputCombo == Originator->GetRecordedKeyInputHistory();
    if (triggerType != TriggerType::Input) return false;
    // Each flag that is on adds its own demand: with both set, the extra input must pass the press
    // and the hold test; with neither set it asks for nothing. The main input below needs just one
    // of its two.
    if (requireAdditionalKeyInput) {
        if (additionalOnKeyPress &&
            !ButtonPressed(AbilityButtonPressState::AdditionalAbilityTrigger, AbillityButtonPressType::Press))
            return false;
        if (additionalOnKeyDown &&
            !ButtonPressed(AbilityButtonPressState::AdditionalAbilityTrigger, AbillityButtonPressType::Hold))
            return false;
    }
    return (onKeyPress && ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Press)) ||
           (onKeyDown && ButtonPressed(AbilityButtonPressState::AbilityTrigger, AbillityButtonPressType::Hold));
}

bool QOR_Ability::ScrollAbilityTriggered(EntityPtr Originator) {
    if (autoCast) {
        autoCast = false;
        return true;
    }
    // Input reaches only the scroll ability that the entity currently has selected, not others
    // that share the button.
    if (!scrollAbility || Originator->currentScrollAbility().get() != this) return false;
    return (onKeyPress && Originator->CurrentScrollAbilityActivationButtonPressed(true)) ||
           (onKeyDown && Originator->CurrentScrollAbilityActivationButtonPressed(false));
}

bool QOR_Ability::ActivationForced(EntityPtr Originator) {
    // An ability that is already activating is not forced again, which keeps it from interrupting
    // itself.
    if (!forceActivation || Originator->IsActivatingAbility(Self())) return false;
    if (forceActivationInterruptCurrentActivation) Originator->InterruptAbilityActivation();
    return true;
}

bool QOR_Ability::RestrictedByHit(EntityPtr Originator) {
    return !castableDuringHitPrevention && Originator->abilityActivationHitRestricted();
}

// Starts nothing itself: the flag makes the next CanActivate call with trigger checking count as
// triggered. If the combo blocks this ability, the request goes to the ID the entity gives as next
// available.
void QOR_Ability::AutoCast(EntityPtr Originator) {
    if (IsComboBlocked(Originator, false, false)) {
        Originator->TriggerAbility(Originator->GetAbilityNextAvaliableComboID(abilityID, false));
        return;
    }
    autoCast = true;
}

// ---------------------------------------------------------------- combo chain

bool QOR_Ability::SharesTrigger(const QOR_Ability& Other) const {
    // This ability's own keyInputType decides whether keys or buttons are compared.
    return keyInputType == InputType::Key ? Other.key == key : Other.keyButton == keyButton;
}

// Rebuilt on every test from the originator's current list, so it follows list changes.
AbilityList QOR_Ability::ComboChain(QOR_IEntity& Originator) const {
    AbilityList chain;
    for (const AbilityPtr& other : Originator.CurrentAbilities()) {
        if (!other || !SharesTrigger(*other) || other->scrollAbility || !other->abilityCombo || !other->abilityEnabled)
            continue;
        // A member set to LandOrAir fits any chain, while others must have the same setting as
        // this ability.
        if (other->LandOrAir != AbilityLandOrAir::LandOrAir && other->LandOrAir != LandOrAir) continue;
        chain.push_back(other);
    }
    return chain;
}

// Returns true when the ability may not start as the next combo step. Apart from that answer it
// stores this ability's key or button on the originator, and it clears locks unless
// IgnoreComboLockResets is set.
bool QOR_Ability::IsComboBlocked(EntityPtr Originator, bool IgnoreComboLockResets, bool AIActivated) {
    QOR_IEntity& originator = *Originator;
    float extra = AIActivated ? kAIComboExtra : 0.0f;
    if (!abilityCombo || triggerType == TriggerType::InputCombo || scrollAbility) {
        if (!IgnoreComboLockResets && !AIActivated) ResetAllComboLocks(Originator, false);
        return false;
    }
    const bool byKey = keyInputType == InputType::Key;
    // Changing to another key or button drops the old combo. The comparison must come before the
    // new value is stored, or it would find no difference.
    if (!IgnoreComboLockResets &&
        (byKey ? originator.currentComboKey() != key : originator.currentComboButton() != keyButton))
        ResetAllComboLocks(Originator, false);
    if (byKey) {
        originator.SetCurrentComboKey(key);
    } else {
        originator.SetCurrentComboButton(keyButton);
    }

    const AbilityList chain = ComboChain(originator);
    const auto self = std::find_if(chain.begin(), chain.end(), [this](const AbilityPtr& a) { return a.get() == this; });
    // An ability that is not in the chain, for instance because it is disabled, is treated like
    // the first step.
    const std::size_t pos = self == chain.end() ? 0 : static_cast<std::size_t>(self - chain.begin());
    AbilityPtr last;
    for (const AbilityPtr& member : chain)
        if (member->comboLocked && (!last || member->comboLockedTime > last->comboLockedTime)) last = member;

    const float now = engine::Time::time;
    if (last && pos == 0 && AIActivated && last == chain.back()) extra = kAIComboExtraAtChainEnd;
    // The first step may start over once the latest lock has run out. With a step time of 1.0 s
    // and 0.2 s of hit stop, that is after 1.2 s for a player, 5.2 s for an AI caller, or 2.2 s
    // for an AI caller at the chain's end.
    if (last && pos == 0 &&
        now - last->comboLockedTime > extra + last->comboNextActivateTime + last->hitStopCurrentTotalExtendDuration) {
        if (!IgnoreComboLockResets) ResetAllComboLocks(Originator, true);
        return false;
    }
    if (pos == 0 && !last) return false;
    // The follow-up window is the chain's step time at this ability's initiation speed: a later
    // step may follow within it, and is blocked once it has passed.
    if (last && !comboLocked) {
        // If the window comes to 1.2 s, a step tried 0.8 s after the latest lock is let through
        // and one at 1.5 s is blocked. When the latest step has comboHitRequired, it must also
        // have registered a hit.
        const float window =
            extra + ModifyTimeByInitiatingAdjustments(
                        Originator, last->comboNextActivateTime + last->hitStopCurrentTotalExtendDuration);
        if (now - last->comboLockedTime < window && (!last->comboHitRequired || last->comboLockHit)) return false;
    }
    // A chain of one is not held back. In a longer one this blocks a repeat of a locked step and a
    // later step when nothing is locked yet.
    return chain.size() > 1;
}

void QOR_Ability::SetComboLock(engine::GameObject* ObjHit) {
    // The time is taken at the first lock only, so further calls, such as those reporting hits, do
    // not extend the window.
    if (abilityCombo && !comboLocked) {
        comboLockedTime = engine::Time::time;
        comboLocked = true;
    }
    if (!ObjHit || !comboLocked) return;
    const EntityPtr hit = QOR_Utilities::GetStaticQOREntity(ObjHit);
    if (hit && hit->HasQORStateManager()) comboLockHit = true;
}

void QOR_Ability::ResetAllComboLocks(EntityPtr Originator, bool BypassResetRestriction) {
    // Bypassing is used when a chain has timed out, since a chain with this setting would
    // otherwise keep its old locks. The loop clears the combo abilities in the entity's whole
    // current list, not just this chain.
    if (neverResetOtherCombos && !BypassResetRestriction) return;
    for (const AbilityPtr& other : Originator->CurrentAbilities()) {
        if (!other || !other->abilityCombo) continue;
        other->comboLocked = false;
        other->comboLockHit = false;
        other->comboLockedTime = 0.0f;
    }
}

}  // namespace QORToolkit
