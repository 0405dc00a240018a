// The character-wide activation gate, the activating and melee lists, interrupts, the hit
// restriction, abilities enabled after events, position swaps, combo chains and the ability
// operations by ID and by name.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "engine/random.h"
#include "engine/render/texture_2d.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr const char* kDisableHitRestriction = "DisableHitRestrictsAbilityActivation";
constexpr float kBlockingPreventedAfterMelee = 0.7f;
constexpr float kLeastGlobalAdjustment = 0.1f;

// Lock and restriction ends are kept in this double-precision clock. The activation interval
// instead compares engine::Time::time values, so the two kinds of timestamp must not be mixed.
double Now() { return engine::Time::timeAsDouble; }

using LandOrAir = QOR_Ability::AbilityLandOrAir;

// A reference that yields no object counts the same as an inactive object, so a melee entry can
// finish whether its objects were switched off or no longer exist.
bool InactiveOrGone(const engine::Ref<engine::GameObject>& Obj) {
    const engine::GameObject* object = Obj.get();
    return !object || !object->activeInHierarchy();
}

// Only the field that belongs to the shared input type is compared: two Button abilities match on
// keyButton even when their key fields differ. Abilities of different input types never match.
bool SameTrigger(const QOR_Ability& A, const QOR_Ability& B) {
    if (A.keyInputType != B.keyInputType) return false;
    return A.keyInputType == InputType::Button ? A.keyButton == B.keyButton : A.key == B.key;
}

// Both sides of a swap must pass this, so disabled abilities and scroll abilities keep their place
// in the list.
bool Swappable(const QOR_Ability& Ability) {
    return Ability.abilityEnabled && Ability.randomlySwapAbilityPosition && !Ability.IsAScrollAbility();
}

// The test is one-sided. A candidate marked LandOrAir fits every ability, but when Ability itself
// is LandOrAir only LandOrAir candidates fit, not those limited to one of the two states.
bool InAirOf(const QOR_Ability& Candidate, const QOR_Ability& Ability) {
    return Candidate.LandOrAir == LandOrAir::LandOrAir || Candidate.LandOrAir == Ability.LandOrAir;
}

// A negative sum becomes 0.1 instead of 0, because PercentOrUnchanged would read 0 as 100. For
// example, 20 adjusted by -50 gives -30 and is stored as 0.1, while 20 adjusted by 30 is stored as
// 50.
float Adjusted(float value, float adjustment) {
    const float sum = value + adjustment;
    return sum < 0.0f ? kLeastGlobalAdjustment : sum;
}

// Zero stands for "no adjustment set" and reads as 100 percent, so callers of the getters don't
// need a special case for it.
float PercentOrUnchanged(float percent) { return percent == 0.0f ? 100.0f : percent; }

// The ends are sorted first, so a minimum offset that is larger than its maximum still gives a
// proper range.
float RandomBetween(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

// Disabling is a direct call, while Enable returns a routine that has to be started on the
// controller to run. A null ability is ignored, which lets callers pass a lookup result straight
// in.
void ToggleEnableState(QOR_Controller& Controller, const AbilityPtr& Ability) {
    if (!Ability) return;
    if (Ability->abilityEnabled) return Ability->Disable(Controller.meEntity);
    Controller.StartCoroutine(Ability->Enable(0.0f, Controller.meEntity));
}

}  // namespace

// ---------------------------------------------------------------- the gate

void QOR_Controller::AbilityWatcher() {
    if (inIdleMode) {
        // When input may not end idle mode, no ability is polled at all while idling.
        if (!deactiveIdleModeOnAbilityInput) return;
        // Pressing the scroll ability's button starts the idle switch by itself, whether or not an
        // ability then activates. The loop below still runs in the same call.
        if (CurrentScrollAbilityButtonPressed(true)) StartCoroutine(SwitchIdleMode(true));
    }
    // By index: an ability's activation may delete abilities from the list.
    for (std::size_t i = 0; i < CurrentAbilities().size(); ++i) {
        // The pointer is copied out of the list, so the call doesn't depend on a list element that
        // the activation may erase.
        const AbilityPtr ability = _currentAbilities[i];
        // All four ignore flags are false: in this polled path the ability has to pass its
        // trigger, permission, combo and hold checks. ForceAbilityActivation is the counterpart
        // that skips the first three.
        ActivateAbility(ability, false, false, false, false);
    }
}

// Every activation that should count towards the activation interval has to come through here,
// since the time is stamped only after the ability reports success. A failed attempt changes
// neither the idle mode nor the interval.
bool QOR_Controller::ActivateAbility(AbilityPtr Ability, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedCheck,
                                     bool IgnoreComboCheck, bool IgnoreHoldPreparation) {
    if (!Ability) return false;
    if (!Ability->Activate(meEntity, IgnoreTriggerCheck, IgnoreActivationPermittedCheck, IgnoreComboCheck,
                           IgnoreHoldPreparation))
        return false;
    if (inIdleMode) StartCoroutine(SwitchIdleMode(true));
    timeOfLastAbilityActivation = engine::Time::time;
    return true;
}

// In this order: an activating ability answers before the interval is looked at, so the
// interval's temporary adjustment stays until the interval is found elapsed.
bool QOR_Controller::AbilityActivationPermitted() {
    if (IsActivatingAbility() || AbilitiesBlockedByActivationInterval()) return false;
    // Two independent blocks: the master switch, and the timed lock set by
    // TemporarilyDisableAbilityActivation. The lock running out doesn't turn the master switch
    // back on.
    if (!canActivateAbilities || Now() < activationLockedUntil) return false;
    if (toggledAbilityRestrictsAbilityActivation) return false;
    // Idle mode blocks only when ability input isn't allowed to end it. Otherwise the activation
    // goes ahead and ActivateAbility starts the idle switch.
    return !(inIdleMode && !deactiveIdleModeOnAbilityInput);
}

// A last activation time of 0 means nothing has been activated yet, so nothing blocks. With an
// interval of 1, a temporary adjustment of 0.5 and an activation at 10, calls are blocked until
// 11.5. The first call from then on clears the adjustment, so it applies to one interval only.
bool QOR_Controller::AbilitiesBlockedByActivationInterval() {
    if (timeOfLastAbilityActivation != 0.0f && engine::Time::time - timeOfLastAbilityActivation <
                                                   abilityActivationInterval + tempAbilityActivationIntervalAdjustment)
        return true;
    tempAbilityActivationIntervalAdjustment = 0.0f;
    return false;
}

// Melee entries whose objects have all gone inactive end here.
bool QOR_Controller::IsActivatingAbility() {
    // The index advances only past entries that stay. Removing an entry moves the next one into
    // the same position, which must then be tested too.
    for (std::size_t i = 0; i < activeMeleeAbilities.size();) {
        if (!MeleeEntryFinished(activeMeleeAbilities[i])) {
            ++i;
            continue;
        }
        // Copied before the removal because the entry holding this pointer is erased by it.
        const AbilityPtr finished = activeMeleeAbilities[i].ability;
        // A count of 0 skips the inactive-object test, so the entry is certain to go and the loop
        // makes progress. The removal also starts the short block on weapon blocking.
        RemoveFromActiveMeleeAbilities(finished, 0);
    }
    return !activatingAbilities.empty() || !activeMeleeAbilities.empty();
}

// An entry is finished once none of its objects is active. One active object out of several keeps
// the whole melee ability running.
bool QOR_Controller::MeleeEntryFinished(const MeleeEntry& Entry) const {
    return std::all_of(Entry.objects.begin(), Entry.objects.end(), InactiveOrGone);
}

// Unlike the overload without arguments, this one only searches. It doesn't drop finished melee
// entries, so an ability whose objects have all gone inactive still counts until the other
// overload, or a direct removal, clears it.
bool QOR_Controller::IsActivatingAbility(AbilityPtr Ability) {
    if (std::find(activatingAbilities.begin(), activatingAbilities.end(), Ability) != activatingAbilities.end())
        return true;
    return std::any_of(activeMeleeAbilities.begin(), activeMeleeAbilities.end(),
                       [&](const MeleeEntry& entry) { return entry.ability == Ability; });
}

// An ability is listed at most once however often it is added, so a single removal is enough to
// end it.
void QOR_Controller::AddToActivatingAbilities(AbilityPtr Ability) {
    if (std::find(activatingAbilities.begin(), activatingAbilities.end(), Ability) == activatingAbilities.end())
        activatingAbilities.push_back(std::move(Ability));
}

void QOR_Controller::RemoveFromActivatingAbilities(AbilityPtr Ability) { std::erase(activatingAbilities, Ability); }

// Each ability has one entry that collects all its objects. Repeated calls for the same ability
// extend that entry, and later lookups rely on finding just one. Null abilities are refused, so
// entries added here hold a real ability.
void QOR_Controller::AddToActiveMeleeAbilities(AbilityPtr Ability, engine::GameObject* AbilityObject) {
    if (!Ability) return;
    const auto entry = std::find_if(activeMeleeAbilities.begin(), activeMeleeAbilities.end(),
                                    [&](const MeleeEntry& each) { return each.ability == Ability; });
    if (entry != activeMeleeAbilities.end()) {
        entry->objects.emplace_back(AbilityObject);
        return;
    }
    activeMeleeAbilities.push_back({std::move(Ability), {engine::Ref<engine::GameObject>(AbilityObject)}});
}

// Blocking stays off for a moment after a melee attack ends.
void QOR_Controller::RemoveFromActiveMeleeAbilities(AbilityPtr Ability, int AbilityObjDisabledCountToRemove) {
    const auto entry = std::find_if(activeMeleeAbilities.begin(), activeMeleeAbilities.end(),
                                    [&](const MeleeEntry& each) { return each.ability == Ability; });
    if (entry == activeMeleeAbilities.end()) return;
    // A positive count keeps the entry until that many of its objects are inactive. With a count
    // of 2 and three objects, one inactive object leaves the entry in place, and the second
    // removes it although the third is still active. An interrupted ability skips this wait and is
    // removed at once.
    if (AbilityObjDisabledCountToRemove > 0 && !(Ability && Ability->AbilityActivationInterrupted())) {
        const auto inactive = std::count_if(entry->objects.begin(), entry->objects.end(), InactiveOrGone);
        if (inactive < AbilityObjDisabledCountToRemove) return;
    }
    activeMeleeAbilities.erase(entry);
    // Started on the shared surrogate, not on this controller, which is why the routine has to
    // check that the controller still exists.
    QOR_Utilities::mbSurrogate().StartCoroutine(PreventWeaponBlockingForDuration(kBlockingPreventedAfterMelee));
}

// A lock until a time: a shorter lock never ends a longer one, and the master switch stays as set.
void QOR_Controller::TemporarilyDisableAbilityActivation(float Duration) {
    activationLockedUntil = std::max(activationLockedUntil, Now() + Duration);
}

// Melee abilities take precedence: while any melee entry exists, the activating list isn't
// consulted, so an interrupted ability there goes unreported until the melee list is empty.
bool QOR_Controller::AbilityActivationCurrentlyInterrupted() {
    const auto interrupted = [](const AbilityPtr& ability) {
        return ability && ability->AbilityActivationInterrupted();
    };
    if (!activeMeleeAbilities.empty())
        return std::any_of(activeMeleeAbilities.begin(), activeMeleeAbilities.end(),
                           [&](const MeleeEntry& entry) { return interrupted(entry.ability); });
    return std::any_of(activatingAbilities.begin(), activatingAbilities.end(), interrupted);
}

// Copies of the lists: an interrupted ability leaves them while they are walked.
void QOR_Controller::InterruptAbilityActivation(bool HitInterrupted) {
    // Recorded key input is dropped along with the abilities, so inputs from before the
    // interruption don't carry over.
    recordedKeyInputHistory.clear();
    AbilityList melee;
    for (const MeleeEntry& entry : activeMeleeAbilities) melee.push_back(entry.ability);
    for (const AbilityPtr& ability : melee)
        if (ability) ability->InterruptAbilityActivation(meEntity, HitInterrupted);
    // Copied only after the melee pass, so abilities that left this list during that pass aren't
    // interrupted a second time.
    const AbilityList activating = activatingAbilities;
    for (const AbilityPtr& ability : activating)
        if (ability) ability->InterruptAbilityActivation(meEntity, HitInterrupted);
}

// Interrupting and restricting are separate settings: this one ends what is under way, while
// ActivateHitRestrictsAbilityActivation holds back what comes next.
void QOR_Controller::ActivateHitInterruptsAbilityActivation() {
    if (hitsInterruptCasting) InterruptAbilityActivation(true);
}

void QOR_Controller::ActivateHitRestrictsAbilityActivation() {
    ActivateHitRestrictsAbilityActivation(hitsPreventCastingDuration);
}

// Each hit restricts until the later of the running end and now plus its duration.
void QOR_Controller::ActivateHitRestrictsAbilityActivation(float Duration) {
    if (!hitsPreventCasting) return;
    hitRestrictsAbilityActivation = true;
    AddToDiagnosticLog("Hit has prevented casting for a duration " + gameObject()->name +
                       " will not be able to attack (unless special conditions)");
    // hitsPreventCastingDuration is the minimum for any hit. With a setting of 2, a hit at 10 with
    // Duration 5 restricts until 15. A second hit at 12 with Duration 1 would reach only 14, so
    // the end stays at 15.
    hitRestrictedUntil = std::max(hitRestrictedUntil, Now() + std::max(hitsPreventCastingDuration, Duration));
    // The earlier timer is cancelled first. Left running, it would lift the restriction at the old
    // end even after a later hit had extended it. The new timer covers just the time left, 3
    // seconds in the case of a second hit at 12 and an end at 15.
    CancelInvoke(kDisableHitRestriction);
    Invoke(kDisableHitRestriction, static_cast<float>(hitRestrictedUntil - Now()),
           [this] { DisableHitRestrictsAbilityActivation(); });
}

void QOR_Controller::DisableHitRestrictsAbilityActivation() {
    hitRestrictsAbilityActivation = false;
    hitRestrictedUntil = 0.0;
    AddToDiagnosticLog("Hit preventing casting has now been turned off for: " + gameObject()->name);
}

void QOR_Controller::EnableAbilitiesAfterEvent(int AbilityID, AbilityEvent Event) {
    // Matches are gathered before any is enabled, so starting the Enable routines can't disturb
    // the walk over the ability list.
    AbilityList waiting;
    for (const AbilityPtr& ability : CurrentAbilities()) {
        if (!ability || !ability->enableAfterEvent) continue;
        // Any event other than Activation is matched against the collision IDs.
        const auto& ids = Event == AbilityEvent::Activation ? ability->enableAfterAbilityIDsActivated
                                                            : ability->enableAfterAbilityIDsCollide;
        if (std::find(ids.begin(), ids.end(), AbilityID) != ids.end()) waiting.push_back(ability);
    }
    const char* eventName = Event == AbilityEvent::Activation ? "Activation" : "Collision";
    for (const AbilityPtr& ability : waiting) {
        StartCoroutine(ability->Enable(0.0f, meEntity));
        AddToDiagnosticLog(ability->name + " enabled due to after event ability: " + eventName);
    }
}

// Positions matter because combo chains follow list order. Each ability may trade places with
// another that shares its trigger, and since the walk goes on over the changed list, an ability
// can be moved more than once in a call.
void QOR_Controller::RandomlySwapAbilityPositions() {
    AbilityList& abilities = CurrentAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const AbilityPtr ability = abilities[i];
        if (!ability || !Swappable(*ability)) continue;
        std::vector<std::size_t> candidates;
        for (std::size_t j = 0; j < abilities.size(); ++j)
            if (j != i && abilities[j] && Swappable(*abilities[j]) && SameTrigger(*ability, *abilities[j]))
                candidates.push_back(j);
        // At least two other candidates are required, so a pair of abilities sharing a trigger
        // keeps its order and swapping starts with groups of three.
        if (candidates.size() < 2) continue;
        // Indexing with the draw relies on the integer Range leaving out its upper bound.
        const std::size_t drawn = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        std::swap(abilities[i], abilities[drawn]);
    }
}

// Without an override, the answer is true only if the caller asks for it and the crosshair isn't
// fully set up, meaning that either crosshairEnabled or showCrossHairOnKey is off.
bool QOR_Controller::IsCrossHairOverrideActive(bool ReturnTrueIfNotSetup) const {
    if (showCrossHairOverride) return true;
    return ReturnTrueIfNotSetup && !(crosshairEnabled && showCrossHairOnKey);
}

// Flags with an end time: a shorter prevention never lifts a longer one. They run on the
// routine host, so they check the controller is still there.
engine::Routine QOR_Controller::PreventWeaponParryForDuration(float Duration) {
    // Taken before the first wait. After a wait the controller may be gone, so from then on
    // members are reached only through this reference.
    const engine::Ref<QOR_Controller> self = this;
    weaponParryingDisabled = true;
    weaponParryPreventedUntil = std::max(weaponParryPreventedUntil, Now() + Duration);
    // The end is read again after each wait because another call may have moved it. If a
    // prevention from 10 lasts until 13 and one started at 11 asks for 5, the first routine wakes
    // at 13, sees 16 and waits again instead of clearing the flag early.
    while (self && Now() < self->weaponParryPreventedUntil)
        co_await engine::WaitForSeconds{static_cast<float>(self->weaponParryPreventedUntil - Now())};
    if (self) self->weaponParryingDisabled = false;
}

engine::Routine QOR_Controller::PreventWeaponBlockingForDuration(float Duration) {
    // Same scheme as the parry routine, with its own flag and end time, so preventing one doesn't
    // affect the other.
    const engine::Ref<QOR_Controller> self = this;
    weaponBlockingDisabled = true;
    weaponBlockingPreventedUntil = std::max(weaponBlockingPreventedUntil, Now() + Duration);
    while (self && Now() < self->weaponBlockingPreventedUntil)
        co_await engine::WaitForSeconds{static_cast<float>(self->weaponBlockingPreventedUntil - Now())};
    if (self) self->weaponBlockingDisabled = false;
}

// ---------------------------------------------------------------- combo chains

int QOR_Controller::GetAbilityNextAvaliableComboID(int AbilityID, bool AIActivated) {
    const AbilityPtr ability = FindAbility(AbilityID);
    if (!ability) return -1;
    // The chain is the enabled combo abilities in list order that share the input type and suit
    // the ability's land or air state. The exact key or button is compared later, during the
    // search.
    AbilityList chain;
    for (const AbilityPtr& each : CurrentAbilities())
        if (each && each->abilityEnabled && each->abilityCombo && each->keyInputType == ability->keyInputType &&
            InAirOf(*each, *ability))
            chain.push_back(each);
    const auto at = std::find(chain.begin(), chain.end(), ability);
    // The search starts right after the ability and doesn't wrap round, so the last one in the
    // chain gets -1. An ability that isn't in the chain itself, such as a disabled one, searches
    // from the beginning.
    for (auto it = at == chain.end() ? chain.begin() : at + 1; it != chain.end(); ++it)
        if (SameTrigger(**it, *ability) && !(*it)->IsComboBlocked(meEntity, true, AIActivated)) return (*it)->abilityID;
    return -1;
}

int QOR_Controller::GetAbilityNextAvaliableComboID(const std::string& AbilityName, bool AIActivated) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? GetAbilityNextAvaliableComboID(ability->abilityID, AIActivated) : -1;
}

// Unlike the search for the next combo ability, this doesn't ask whether a later ability is
// currently blocked: it looks only at list position. An unknown ID counts as last.
bool QOR_Controller::IsAbilityLastInComboChain(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    if (!ability) return true;
    const auto sharesTrigger = [&](const QOR_Ability& each) {
        if (each.keyInputType == InputType::Button) return each.keyButton == ability->keyButton;
        return ability->keyInputType == InputType::Key && each.key == ability->key;
    };
    AbilityPtr last;
    bool inChain = false;
    for (const AbilityPtr& each : CurrentAbilities()) {
        if (!each || !each->abilityEnabled || !each->abilityCombo || !InAirOf(*each, *ability) || !sharesTrigger(*each))
            continue;
        last = each;
        inChain = inChain || each == ability;
    }
    // The last match in list order decides. An ability that is not part of a chain, for instance
    // because it is disabled or not a combo ability, has nothing following it and also answers
    // true.
    return !inChain || last == ability;
}

bool QOR_Controller::IsAbilityLastInComboChain(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? IsAbilityLastInComboChain(ability->abilityID) : true;
}

// ---------------------------------------------------------------- ability operations

void QOR_Controller::SetAbilityKey(int AbilityID, platform::KeyCode Key, EntityPtr Originator) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->SetKey(Key, std::move(Originator));
}

void QOR_Controller::SetAbilityKey(int AbilityID, const std::string& KeyButton, EntityPtr Originator) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->SetKey(KeyButton, std::move(Originator));
}

// Goes through the ability's own AutoCast instead of ActivateAbility, so this call doesn't itself
// stamp the last activation time or start the idle switch.
void QOR_Controller::TriggerAbility(int AbilityID) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->AutoCast(meEntity);
}

void QOR_Controller::TriggerAbility(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName)) ability->AutoCast(meEntity);
}

void QOR_Controller::TriggerCurrentScrollAbility() {
    if (const AbilityPtr scroll = CurrentScrollAbility()) TriggerAbility(scroll->abilityID);
}

// Skips the trigger, permission and combo checks but not hold preparation. The ability can still
// refuse, and a success counts towards the activation interval like any other.
void QOR_Controller::ForceAbilityActivation(int AbilityID) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ActivateAbility(ability, true, true, true, false);
}

void QOR_Controller::ForceAbilityActivation(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName)) ActivateAbility(ability, true, true, true, false);
}

// An unknown ability gives an empty list, so callers can't tell it apart from an ability without
// effects.
EffectList QOR_Controller::GetAbilitiesEffects(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    return ability ? ability->effects : EffectList{};
}

EffectList QOR_Controller::GetAbilitiesEffects(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? ability->effects : EffectList{};
}

void QOR_Controller::AdjustAbilityAmmo(int AbilityID, int Value) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->AdjustAmmo(Value, meEntity, true);
}

std::vector<std::string> QOR_Controller::GetAllAbilityNames(bool EnabledOnly) {
    std::vector<std::string> names;
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability && (!EnabledOnly || ability->abilityEnabled)) names.push_back(ability->name);
    return names;
}

DetailMap QOR_Controller::GetAbilityDetails(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    return ability ? ability->GetAbilityDetails(meEntity) : DetailMap{};
}

DetailMap QOR_Controller::GetAbilityDetails(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? ability->GetAbilityDetails(meEntity) : DetailMap{};
}

// Returns the texture's name, not the image. The string is empty both for an unknown ability and
// for one without an icon texture.
std::string QOR_Controller::GetAbilityIcon(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    const engine::Texture2D* icon = ability ? ability->iconImage.Texture2D() : nullptr;
    return icon ? icon->name : std::string();
}

std::string QOR_Controller::GetAbilityKey(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    return ability ? ability->GetKey() : std::string();
}

std::string QOR_Controller::GetAbilityKey(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? ability->GetKey() : std::string();
}

bool QOR_Controller::IsAbilityEnabled(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    return ability && ability->abilityEnabled;
}

bool QOR_Controller::IsAbilityEnabled(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability && ability->abilityEnabled;
}

bool QOR_Controller::IsAbilityPrimed(int AbilityID) {
    const AbilityPtr ability = FindAbility(AbilityID);
    return ability && ability->isPrimed();
}

bool QOR_Controller::IsAbilityPrimed(const std::string& AbilityName) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability && ability->isPrimed();
}

// Enable is a routine, so it is started on the controller with no delay. An unknown ID does
// nothing.
void QOR_Controller::EnableAbility(int AbilityID) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) StartCoroutine(ability->Enable(0.0f, meEntity));
}

void QOR_Controller::EnableAbility(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName)) StartCoroutine(ability->Enable(0.0f, meEntity));
}

// Runs on the routine host, so it checks the controller is still there.
engine::Routine QOR_Controller::EnableAbilityForDuration(int AbilityID, float Duration) {
    const engine::Ref<QOR_Controller> self = this;
    if (!FindAbility(AbilityID)) co_return;
    EnableAbility(AbilityID);
    co_await engine::WaitForSeconds{Duration};
    // The ability is looked up again by ID after the wait, so one deleted in the meantime is
    // simply skipped. It is disabled even if it was already enabled before the call.
    if (self) self->DisableAbility(AbilityID);
}

void QOR_Controller::DisableAbility(int AbilityID) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->Disable(meEntity);
}

void QOR_Controller::DisableAbility(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName)) ability->Disable(meEntity);
}

void QOR_Controller::ToggleAbilityEnableState(int AbilityID) { ToggleEnableState(*this, FindAbility(AbilityID)); }

// The record found by name itself: abilities may share an ID.
void QOR_Controller::ToggleAbilityEnableState(const std::string& AbilityName) {
    ToggleEnableState(*this, FindAbility(AbilityName));
}

// Removes the entry from the controller's list, which shifts later abilities down by one. Code
// that walks the list while abilities may be deleted has to go by index, as AbilityWatcher does.
void QOR_Controller::DeleteAbility(int AbilityID) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) std::erase(_currentAbilities, ability);
}

void QOR_Controller::DeleteAbility(const std::string& AbilityName) {
    if (const AbilityPtr ability = FindAbility(AbilityName)) std::erase(_currentAbilities, ability);
}

// ---------------------------------------------------------------- global ability adjustments

engine::Vector3 QOR_Controller::GetMissChancePositionOffset() const {
    // A chance of 0 returns a zero offset without rolling. Otherwise the offset applies only when
    // the roll succeeds.
    if (globalAbilityMissChance == 0.0f || !QOR_Utilities::DiceRoll(1.0f, globalAbilityMissChance))
        return engine::Vector3(0.0f);
    // Each axis is drawn separately, so the offset can fall anywhere in the box between the two
    // corners.
    return {RandomBetween(abilityMissMinOffset.x, abilityMissMaxOffset.x),
            RandomBetween(abilityMissMinOffset.y, abilityMissMaxOffset.y),
            RandomBetween(abilityMissMinOffset.z, abilityMissMaxOffset.z)};
}

// Value is added to the stored percentage and doesn't replace it, so a temporary change is undone
// by adding its negative. That fails if the sum went below zero in between: 20 with -50 stores
// 0.1, and adding 50 gives 50.1, not 20.
void QOR_Controller::AdjustAbilityGlobalPrepareTime(float Value) {
    globalAbilityPrepareTimeAdjustment = Adjusted(globalAbilityPrepareTimeAdjustment, Value);
}

void QOR_Controller::AdjustAbilityGlobalInitiationSpeedAdjustment(float Value) {
    globalAbilityInitiationSpeedAdjustment = Adjusted(globalAbilityInitiationSpeedAdjustment, Value);
}

void QOR_Controller::AdjustAbilityGlobalCooldown(float Value) {
    globalAbilityCoolDownAdjustment = Adjusted(globalAbilityCoolDownAdjustment, Value);
}

// Read the adjustment through this getter instead of the field, because an unset field holds 0,
// which here means 100 percent.
float QOR_Controller::GetAbilityGlobalPrepareTimeAdjustment() const {
    return PercentOrUnchanged(globalAbilityPrepareTimeAdjustment);
}

float QOR_Controller::GetAbilityGlobalInitiationSpeedAdjustment() const {
    return PercentOrUnchanged(globalAbilityInitiationSpeedAdjustment);
}

float QOR_Controller::GetAbilityGlobalCooldownAdjustment() const {
    return PercentOrUnchanged(globalAbilityCoolDownAdjustment);
}

}  // namespace QORToolkit
