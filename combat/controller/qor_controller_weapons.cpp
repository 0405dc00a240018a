// The controller's weapons: look-ups, the three weapon frame steps, the toggle gate, equip,
// unequip, cycling, set-up, enabling, deleting and dropping.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

namespace {

using Press = QOR_Controller::ControllerButtonPressState;
using PressType = QOR_Controller::ControllerButtonPressType;

// Disabling happens at once, while enabling is a routine that has to be started. The last two
// arguments ask for the set-up to run and for the weapon not to be equipped. A null weapon is
// ignored, so the callers can pass a look-up's result unchecked.
void ToggleEnableState(QOR_Controller& Controller, const WeaponPtr& Weapon) {
    if (!Weapon) return;
    if (Weapon->weaponEnabled) return Weapon->Disable(Controller.meEntity, true);
    Controller.StartCoroutine(Weapon->Enable(0.0f, Controller.meEntity, true, false));
}

// The enum's number is used directly as an index, so the name table must have an entry for each
// state, in the enum's order.
const char* StateName(WeaponState State) { return engine::EnumNames<WeaponState>::names[static_cast<int>(State)]; }

}  // namespace

// ---------------------------------------------------------------- look-ups

WeaponPtr QOR_Controller::FindWeapon(const std::string& WeaponName) {
    // The first match in list order wins, so a later weapon with the same name can't be reached
    // this way. Empty slots are skipped, and an unknown name gives null.
    for (const WeaponPtr& weapon : CurrentWeapons())
        if (weapon && weapon->weaponName == WeaponName) return weapon;
    return nullptr;
}

DetailMap QOR_Controller::GetWeaponDetails(int WeaponID) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    // An unknown weapon gives an empty map and not an error.
    return weapon ? weapon->GetWeaponDetails(meEntity) : DetailMap{};
}

DetailMap QOR_Controller::GetWeaponDetails(const std::string& WeaponName) {
    const WeaponPtr weapon = FindWeapon(WeaponName);
    return weapon ? weapon->GetWeaponDetails(meEntity) : DetailMap{};
}

int QOR_Controller::NoOfEnabledWeapons() {
    const std::vector<WeaponPtr>& weapons = CurrentWeapons();
    // Empty slots don't count. Cycling and the drop limit both rely on this number rather than on
    // the size of the list.
    return static_cast<int>(
        std::count_if(weapons.begin(), weapons.end(), [](const WeaponPtr& weapon) { return weapon && weapon->weaponEnabled; }));
}

std::string QOR_Controller::GetWeaponIcon(int WeaponID) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    // Returns the texture's name, not the texture. The result is empty both for an unknown weapon
    // and for one without an icon.
    const engine::Texture2D* icon = weapon ? weapon->weaponIconImage.Texture2D() : nullptr;
    return icon ? icon->name : std::string();
}

bool QOR_Controller::IsWeaponEnabled(int WeaponID) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    return weapon && weapon->weaponEnabled;
}

bool QOR_Controller::IsWeaponEnabled(const std::string& WeaponName) {
    const WeaponPtr weapon = FindWeapon(WeaponName);
    return weapon && weapon->weaponEnabled;
}

std::string QOR_Controller::GetWeaponEquipKey(int WeaponID) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    return weapon ? weapon->GetEquipKey() : std::string();
}

std::string QOR_Controller::GetWeaponEquipKey(const std::string& WeaponName) {
    const WeaponPtr weapon = FindWeapon(WeaponName);
    return weapon ? weapon->GetEquipKey() : std::string();
}

std::vector<QOR_AnimationsRunner*> QOR_Controller::GetCurrentEquippedWeaponAnimationRunners() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon ? weapon->GetWeaponAnimationRunners() : std::vector<QOR_AnimationsRunner*>{};
}

std::vector<engine::Animator*> QOR_Controller::GetCurrentEquippedWeaponAnimators() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon ? weapon->GetWeaponAnimators() : std::vector<engine::Animator*>{};
}

void QOR_Controller::ActivateWeaponTrailOnCurrentEquippedWeapon(float Duration, float Delay, int GraphicIteration,
                                                                AbilityPtr ActivatedAbility) {
    // With nothing in hand the call does nothing, and the ability pointer is not moved on.
    if (const WeaponPtr weapon = CurrentEquippedWeapon())
        weapon->ActivateWeaponTrail(Duration, Delay, GraphicIteration, std::move(ActivatedAbility));
}

void QOR_Controller::InterruptWeaponTrailOnCurrentEquippedWeapon() {
    if (const WeaponPtr weapon = CurrentEquippedWeapon()) weapon->InterruptAllWeaponTrails();
}

// ---------------------------------------------------------------- frame steps

void QOR_Controller::WeaponWatcher() {
    // Input neither switches nor drops a weapon in idle mode or while another toggle is running.
    if (!CanActivateAbilitiesFromTriggers() || inIdleMode || CurrentWeapons().empty() || weaponBeingToggled) return;
    if (nextWeapon && ButtonPressed(Press::NextWeapon, PressType::Press)) StartCoroutine(EquipNextWeapon(false));
    if (previousWeapon && ButtonPressed(Press::PreviousWeapon, PressType::Press))
        StartCoroutine(EquipPreviousWeapon(false));
    // Iterates over a copy, because a routine started in the loop can reach code that changes the
    // run-time list, and that would invalidate the iteration. If several equip keys are triggered
    // in one frame, the gate turns away those that come while a switch is under way.
    const std::vector<WeaponPtr> weapons = CurrentWeapons();
    for (const WeaponPtr& weapon : weapons)
        if (weapon && weapon->EquipWeaponTriggered()) StartCoroutine(EquipWeapon(weapon));
    if (ButtonPressed(Press::DropCurrentWeapon, PressType::Press)) StartCoroutine(DropCurrentWeapon(false));
}

// Takes at most one action a frame. Holding the button starts a block, the following frames leave
// it alone, and letting go ends it. Automatic blocking replaces the button: it starts a block even
// when triggers are not permitted, and a released button doesn't end it.
void QOR_Controller::WeaponBlockAndParryWatcher() {
    if (CurrentWeapons().empty()) return;
    const bool triggers = CanActivateAbilitiesFromTriggers();
    const bool blocking = isCurrentlyWeaponBlocking();
    const bool held = ButtonPressed(Press::WeaponBlock, PressType::Hold);
    if ((triggers || autoWeaponBlock) && enableWeaponBlock && !blocking && (autoWeaponBlock || held)) {
        StartWeaponBlocking();
        return;
    }
    // Ending a block does not ask whether triggers are permitted, so letting go still works when
    // activation was switched off during the block.
    if (enableWeaponBlock && blocking && !autoWeaponBlock && !held) {
        StopWeaponBlocking();
        return;
    }
    if (triggers && enableWeaponParry && ButtonPressed(Press::WeaponParry, PressType::Press)) ActivateWeaponParry();
}

void QOR_Controller::CheckAmmoReload() {
    // The two reloads are independent: both may start in the same frame, one for the scroll
    // ability and one for the weapon in hand.
    if (!CanActivateAbilitiesFromTriggers()) return;
    if (ButtonPressed(Press::ScrollAbilityReload, PressType::Press))
        if (const AbilityPtr scroll = CurrentScrollAbility()) StartCoroutine(scroll->ReloadAmmo(meEntity));
    if (ButtonPressed(Press::WeaponReload, PressType::Press))
        if (const WeaponPtr weapon = CurrentEquippedWeapon()) StartCoroutine(weapon->ReloadWeaponAmmo(meEntity));
}

// ---------------------------------------------------------------- the gate

bool QOR_Controller::TakeWeaponGate() {
    // Tests and takes in one call. After true, the caller owns the gate and must clear
    // weaponBeingToggled on each way out, or weapon input, blocking and parrying stay refused.
    // After false, the caller must leave the flag alone, as it belongs to someone else.
    if (weaponBeingToggled || isCurrentlyWeaponParrying()) return false;
    weaponBeingToggled = true;
    return true;
}

// A weapon put away while blocking is unblocked first, so its mitigation and stats go back.
engine::Routine QOR_Controller::RunWeaponToggle(WeaponPtr Weapon, WeaponState ToggleType, bool QuickToggle) {
    // Expects a weapon that isn't null and a gate already taken by the caller; it does not release
    // the gate itself, so that two toggles can run under one hold.
    if (isCurrentlyWeaponBlocking()) StopWeaponBlocking();
    // StopWeaponBlocking acts on the recorded weapon and does nothing in idle mode.
    // UnEquipCurrentEquippedWeapon clears the record before it gets here, so the weapon being put
    // away has to be checked directly.
    if (ToggleType == WeaponState::UnEquip && Weapon->isWeaponBlocking)
        Weapon->ToggleWeaponBlock(meEntity, WeaponState::UnBlock, false);
    // The suffix completes the state's name: "Equip" becomes "Equipping" and "UnEquip" becomes
    // "UnEquipping".
    const std::string line = gameObject()->name + " " + StateName(ToggleType) + "ping " + Weapon->weaponName;
    AddToDiagnosticLog(line);
    if (LogInformationAbout(LoggingType::WeaponInformation)) StartCoroutine(AddToAbilityLog(line));
    co_await Weapon->ToggleWeapon(meEntity, ToggleType, QuickToggle);
}

engine::Routine QOR_Controller::ToggleWeapon(WeaponPtr Weapon, WeaponState ToggleType, bool QuickToggle) {
    // The controller can be destroyed while the routine waits. This reference is tested after the
    // wait, before any member is touched again.
    const engine::Ref<QOR_Controller> self = this;
    if (!Weapon || !TakeWeaponGate()) co_return;
    if (ToggleType == WeaponState::Equip) {
        // The weapon is recorded before idle mode is looked at, because leaving idle mode brings
        // the recorded weapon to hand.
        CurrentEquippedWeapon(Weapon);
        if (inIdleMode) {
            // The gate is released before the idle switch starts, since that routine has to take
            // it. Holding on to it here would make the switch refuse its own weapon.
            weaponBeingToggled = false;
            StartCoroutine(SwitchIdleMode(false));
            co_return;
        }
    }
    co_await RunWeaponToggle(Weapon, ToggleType, QuickToggle);
    if (self) weaponBeingToggled = false;
}

// Leaving idle mode brings the recorded weapon to hand through the same gate.
engine::Routine QOR_Controller::SwitchWeapon(WeaponPtr From, WeaponPtr To, bool QuickToggle) {
    // One hold of the gate covers both halves, so no other toggle can slip in between. Going from
    // a sword to a bow: take the gate, put the sword away, record the bow, equip the bow, release
    // the gate.
    const engine::Ref<QOR_Controller> self = this;
    if (!To || !TakeWeaponGate()) co_return;
    if (inIdleMode) {
        CurrentEquippedWeapon(To);
        weaponBeingToggled = false;
        StartCoroutine(SwitchIdleMode(false));
        co_return;
    }
    // Without a weapon in hand the first half is skipped and the new one is simply equipped.
    if (From) {
        co_await RunWeaponToggle(From, WeaponState::UnEquip, QuickToggle);
        if (!self) co_return;
    }
    // The record changes only after the old weapon has been put away; until then the block checks
    // in RunWeaponToggle still have to find the old weapon as the current one.
    CurrentEquippedWeapon(To);
    co_await RunWeaponToggle(To, WeaponState::Equip, QuickToggle);
    if (self) weaponBeingToggled = false;
}

// ---------------------------------------------------------------- equipping

engine::Routine QOR_Controller::EquipWeapon(int WeaponID, bool QuickToggle) {
    return EquipTarget(FindWeapon(WeaponID), QuickToggle);
}

engine::Routine QOR_Controller::EquipWeapon(const std::string& WeaponName, bool QuickToggle) {
    // This is a plain function, so the name is looked up at the time of the call and just the
    // weapon pointer enters the routine. A routine that kept the string reference could outlive
    // the caller's string.
    return EquipTarget(FindWeapon(WeaponName), QuickToggle);
}

engine::Routine QOR_Controller::EquipWeapon(WeaponPtr Weapon) { return EquipTarget(std::move(Weapon), false); }

engine::Routine QOR_Controller::EquipTarget(WeaponPtr Target, bool QuickToggle) {
    // Equipping the weapon already in hand is turned away here, which spares it from being put
    // away and taken out again.
    if (!Target || !Target->weaponEnabled || Target == CurrentEquippedWeapon()) co_return;
    co_await SwitchWeapon(CurrentEquippedWeapon(), Target, QuickToggle);
}

engine::Routine QOR_Controller::UnEquipCurrentEquippedWeapon(bool QuickToggle) {
    const engine::Ref<QOR_Controller> self = this;
    // A copy of the pointer is kept, because the record is cleared before the toggle that still
    // needs the weapon.
    const WeaponPtr remembered = CurrentEquippedWeapon();
    if (!remembered) co_return;
    // A weapon that has been disabled is only removed from the record; it needs neither the gate
    // nor a toggle.
    if (!remembered->weaponEnabled) {
        CurrentEquippedWeapon(nullptr);
        co_return;
    }
    // The gate comes before the record is cleared, so a refused request leaves the weapon recorded
    // as equipped.
    if (!TakeWeaponGate()) co_return;
    CurrentEquippedWeapon(nullptr);
    co_await RunWeaponToggle(remembered, WeaponState::UnEquip, inIdleMode || QuickToggle);
    if (self) weaponBeingToggled = false;
}

WeaponPtr QOR_Controller::CycleWeapon(int Step) {
    const std::vector<WeaponPtr>& weapons = CurrentWeapons();
    const int count = static_cast<int>(weapons.size());
    const auto equipped = std::find(weapons.begin(), weapons.end(), CurrentEquippedWeapon());
    // Without a recorded weapon in the list, the search starts at slot 0 in either direction.
    // Otherwise it starts one step away from the current slot.
    int index = equipped == weapons.end() ? 0 : static_cast<int>(equipped - weapons.begin()) + Step;
    // Visits each slot once, with the current weapon's own slot last. An empty list never enters
    // the loop, so there is no division by zero.
    for (int visited = 0; visited < count; ++visited, index += Step) {
        // The remainder of a negative number is negative in C++, hence the added count. With three
        // weapons, stepping back from slot 0 gives -1, then -1 + 3 = 2, the last slot.
        const WeaponPtr& weapon = weapons[static_cast<std::size_t>(((index % count) + count) % count)];
        if (weapon && weapon->weaponEnabled && weapon->enableWeaponOnCycle) return weapon;
    }
    return nullptr;
}

engine::Routine QOR_Controller::EquipNextWeapon(bool QuickToggle) {
    // Both directions need two enabled weapons to choose between, so a single weapon is never put
    // away and taken out again by cycling.
    if (CurrentWeapons().size() < 2 || NoOfEnabledWeapons() < 2) co_return;
    if (WeaponPtr found = CycleWeapon(1)) co_await SwitchWeapon(CurrentEquippedWeapon(), std::move(found), QuickToggle);
}

engine::Routine QOR_Controller::EquipPreviousWeapon(bool QuickToggle) {
    if (CurrentWeapons().size() < 2 || NoOfEnabledWeapons() < 2) co_return;
    if (WeaponPtr found = CycleWeapon(-1)) co_await SwitchWeapon(CurrentEquippedWeapon(), std::move(found), QuickToggle);
}

engine::Routine QOR_Controller::SetupWeapons(int EquipWeaponID, bool QuickToggle) {
    const engine::Ref<QOR_Controller> self = this;
    if (CurrentWeapons().empty()) co_return;
    // The loop waits between weapons, and the run-time list may change meanwhile, so it works on a
    // copy.
    const std::vector<WeaponPtr> weapons = CurrentWeapons();
    for (const WeaponPtr& weapon : weapons) {
        if (!weapon || !weapon->weaponEnabled || weapon == CurrentEquippedWeapon()) continue;
        // Each toggle is awaited so that it has released the gate before the next one asks for it;
        // started side by side, the later ones would be refused.
        co_await ToggleWeapon(weapon, WeaponState::UnEquip, true);
        if (!self) co_return;
    }
    const WeaponPtr equipped = CurrentEquippedWeapon();
    // A valid weapon in hand is kept unless the caller asks for one by ID. A negative ID means no
    // preference.
    if (!equipped || !equipped->weaponEnabled || EquipWeaponID >= 0) {
        // Cleared first so that the fallback below can tell whether the request succeeded. If
        // weapon 7 is asked for but missing or disabled, the first enabled weapon in the list is
        // recorded instead.
        CurrentEquippedWeapon(nullptr);
        const WeaponPtr asked = EquipWeaponID >= 0 ? FindWeapon(EquipWeaponID) : nullptr;
        if (asked && asked->weaponEnabled) CurrentEquippedWeapon(asked);
        const auto first = std::find_if(weapons.begin(), weapons.end(),
                                        [](const WeaponPtr& weapon) { return weapon && weapon->weaponEnabled; });
        if (!CurrentEquippedWeapon() && first != weapons.end()) CurrentEquippedWeapon(*first);
    }
    // In idle mode the chosen weapon stays recorded but is put away. Asking for Equip there would
    // make ToggleWeapon leave idle mode. If no weapon is enabled, a null is passed and
    // ToggleWeapon returns at once.
    StartCoroutine(ToggleWeapon(CurrentEquippedWeapon(), inIdleMode ? WeaponState::UnEquip : WeaponState::Equip,
                                QuickToggle));
}

// ---------------------------------------------------------------- enabling, deleting, dropping

bool QOR_Controller::EnableWeapon(int WeaponID, bool EquipWeapon, bool RunSetup) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    // The routine takes the set-up flag before the equip flag, the reverse of this method's own
    // order. The result tells whether the weapon was found, not whether enabling has finished.
    if (weapon) StartCoroutine(weapon->Enable(0.0f, meEntity, RunSetup, EquipWeapon));
    return weapon != nullptr;
}

bool QOR_Controller::EnableWeapon(const std::string& WeaponName, bool EquipWeapon, bool RunSetup) {
    const WeaponPtr weapon = FindWeapon(WeaponName);
    if (weapon) StartCoroutine(weapon->Enable(0.0f, meEntity, RunSetup, EquipWeapon));
    return weapon != nullptr;
}

bool QOR_Controller::DisableWeapon(int WeaponID) {
    const WeaponPtr weapon = FindWeapon(WeaponID);
    // Takes effect at once, unlike enabling. The result is true for any weapon found, including
    // one that was already disabled.
    if (weapon) weapon->Disable(meEntity, true);
    return weapon != nullptr;
}

bool QOR_Controller::DisableWeapon(const std::string& WeaponName) {
    const WeaponPtr weapon = FindWeapon(WeaponName);
    if (weapon) weapon->Disable(meEntity, true);
    return weapon != nullptr;
}

void QOR_Controller::ToggleWeaponEnableState(int WeaponID) { ToggleEnableState(*this, FindWeapon(WeaponID)); }

// The record found by name itself: weapons may share an ID.
void QOR_Controller::ToggleWeaponEnableState(const std::string& WeaponName) {
    ToggleEnableState(*this, FindWeapon(WeaponName));
}

void QOR_Controller::DeleteWeapon(int WeaponID) { RemoveWeapon(FindWeapon(WeaponID)); }

void QOR_Controller::DeleteWeapon(const std::string& WeaponName) { RemoveWeapon(FindWeapon(WeaponName)); }

// The pools go with the weapon, since clearing the pools walks only the run-time list.
void QOR_Controller::RemoveWeapon(const WeaponPtr& Weapon) {
    // The DeleteWeapon overloads pass a temporary pointer, which keeps the record alive through
    // the erase. A reference to an element of the list itself would change as the elements are
    // moved.
    if (!Weapon) return;
    std::vector<WeaponPtr>& weapons = CurrentWeapons();
    weapons.erase(std::remove(weapons.begin(), weapons.end(), Weapon), weapons.end());
    if (_currentEquippedWeapon == Weapon) CurrentEquippedWeapon(nullptr);
    // By now the weapon may no longer be the recorded one, so StopWeaponBlocking could not reach
    // it and the block is ended on the weapon itself.
    if (Weapon->isWeaponBlocking) Weapon->ToggleWeaponBlock(meEntity, WeaponState::UnBlock, false);
    Weapon->ClearGraphicsAndEffectPools();
}

engine::Routine QOR_Controller::DropCurrentWeapon(bool SkipNextWeaponEquip) {
    const engine::Ref<QOR_Controller> self = this;
    const WeaponPtr weapon = CurrentEquippedWeapon();
    if (!allowWeaponDrop || !weapon) co_return;
    // The count includes the weapon about to be dropped. With a limit of 1, a drop is refused when
    // one weapon is enabled and allowed when two are.
    if (restrictDropWeaponCount && NoOfEnabledWeapons() <= restrictDropWeaponIfWeaponCountLessOrEqualTo) co_return;
    if (inIdleMode) StartCoroutine(SwitchIdleMode(true));
    const float duration = weapon->DropWeapon(meEntity);
    // A duration of exactly 0 ends the drop here, with the weapon still recorded as equipped.
    if (duration == 0.0f) co_return;
    // Cleared before the wait, so for the whole duration the controller counts as unarmed:
    // blocking, parrying and reloading find no weapon.
    CurrentEquippedWeapon(nullptr);
    co_await engine::WaitForSeconds{duration};
    if (self && !SkipNextWeaponEquip) StartCoroutine(EquipNextWeapon(false));
}

// ---------------------------------------------------------------- blocking and parrying

// The refusals that blocking and parrying share.
bool QOR_Controller::WeaponActionRefused() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    // True means refused. The null test must come first, since later terms read the weapon. A
    // weapon already blocking or parrying is refused as well, so neither action can be started on
    // top of the other.
    return !weapon || inIdleMode || !AbilityActivationPermitted() || weapon->isWeaponBlocking ||
           weapon->isWeaponParrying || hitRestrictsAbilityActivation || !activeMeleeAbilities.empty() ||
           weaponBeingToggled;
}

void QOR_Controller::LogWeaponEvent(const std::string& Text, LoggingType Category) {
    // The diagnostic log is offered every event and applies its own switches; the ability log gets
    // a line just when its category is switched on.
    AddToDiagnosticLog(Text);
    if (LogInformationAbout(Category)) StartCoroutine(AddToAbilityLog(Text));
}

void QOR_Controller::StartWeaponBlocking() {
    if (WeaponActionRefused() || weaponBlockingDisabled) return;
    // Needs no null check, because WeaponActionRefused has already returned true for an empty
    // hand. ActivateWeaponParry relies on the same.
    CurrentEquippedWeapon()->ToggleWeaponBlock(meEntity, WeaponState::Block, false);
}

void QOR_Controller::StopWeaponBlocking() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    // Does not use WeaponActionRefused, which refuses any weapon that is blocking and would make a
    // block impossible to end.
    if (weapon && !inIdleMode && weapon->isWeaponBlocking) weapon->ToggleWeaponBlock(meEntity, WeaponState::UnBlock, false);
}

void QOR_Controller::ActivateWeaponParry() {
    if (WeaponActionRefused() || weaponParryingDisabled) return;
    StartCoroutine(CurrentEquippedWeapon()->ActivateWeaponParry(meEntity));
}

engine::Routine QOR_Controller::RefreshWeaponBlocking(float Delay) {
    const engine::Ref<QOR_Controller> self = this;
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    if (!self) co_return;
    // The weapon and its state are read after the delay, so a block that ended or a weapon that
    // changed in the meantime is respected: the state found now is applied again.
    if (const WeaponPtr weapon = CurrentEquippedWeapon())
        weapon->ToggleWeaponBlock(meEntity, weapon->isWeaponBlocking ? WeaponState::Block : WeaponState::UnBlock, true);
}

engine::Routine QOR_Controller::ActivateAutoWeaponBlock(float Duration, float Cooldown) {
    const engine::Ref<QOR_Controller> self = this;
    autoWeaponBlock = true;
    // A duration of 0 or less leaves automatic blocking on, with no end set by this routine.
    if (Duration <= 0.0f) co_return;
    co_await engine::WaitForSeconds{Duration};
    if (!self) co_return;
    // With a duration of 3 and a cooldown of 2, blocking is automatic for 3 seconds and then
    // prevented for 2. Once the flag is off, WeaponBlockAndParryWatcher ends the running block
    // unless the button is held.
    if (Cooldown > 0.0f) StartCoroutine(PreventWeaponBlockingForDuration(Cooldown));
    autoWeaponBlock = false;
}

bool QOR_Controller::ActivateCurrentEquippedWeaponBlockHandler(EntityPtr BlockedEntity, AbilityType Type,
                                                               engine::Vector3 AbilityHitPoint,
                                                               bool InterruptWeaponBlock,
                                                               bool ReduceWeaponBlockDurability) {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    if (!weapon || !weapon->isWeaponBlocking) return false;
    const float reaction = weapon->ActivateBlockHandler(meEntity, BlockedEntity, Type, AbilityHitPoint,
                                                        InterruptWeaponBlock, ReduceWeaponBlockDurability);
    engine::GameObject* attacker = BlockedEntity ? BlockedEntity->gameObject() : nullptr;
    const std::string what = std::string(attacker ? attacker->name : "") + " " +
                             engine::EnumNames<AbilityType>::names[static_cast<int>(Type)] + " ability";
    // The handler's number has two meanings: -1 says that the block broke, and any other value is
    // the delay before blocking is refreshed. A reaction of 0.4 counts as blocked and refreshes
    // after 0.4 seconds.
    const bool blocked = reaction != -1.0f;
    if (blocked) StartCoroutine(RefreshWeaponBlocking(reaction));
    LogWeaponEvent(gameObject()->name + (blocked ? " blocked " : " blocking breaked due to ") + what,
                   LoggingType::BlockingInformation);
    return blocked;
}

bool QOR_Controller::ActivateCurrentEquippedWeaponParryHandler(EntityPtr BlockedEntity, AbilityType Type,
                                                               engine::Vector3 AbilityHitPoint,
                                                               bool IgnoreWeaponParry) {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    // Parrying can be switched off while a parry is already under way, so the flag is checked
    // again here and not just at the start.
    if (!weapon || !weapon->isWeaponParrying || weaponParryingDisabled) return false;
    // The weapon has the last word; when it declines, nothing is logged and the caller sees the
    // hit as not parried.
    if (!weapon->ActivateParryHandler(meEntity, BlockedEntity, Type, AbilityHitPoint, IgnoreWeaponParry)) return false;
    engine::GameObject* attacker = BlockedEntity ? BlockedEntity->gameObject() : nullptr;
    LogWeaponEvent(gameObject()->name + " parried " + (attacker ? attacker->name : "") + " " +
                       engine::EnumNames<AbilityType>::names[static_cast<int>(Type)] + " ability",
                   LoggingType::ParryInformation);
    return true;
}

void QOR_Controller::ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction() {
    if (const WeaponPtr weapon = CurrentEquippedWeapon()) weapon->ActivateMeleeAttackReflectedReaction(meEntity);
}

// ---------------------------------------------------------------- ammunition

void QOR_Controller::AdjustCurrentEquippedWeaponAmmo(int Value, bool AdjustAmmoOnly) {
    if (const WeaponPtr weapon = CurrentEquippedWeapon()) weapon->AdjustWeaponAmmo(Value, meEntity, AdjustAmmoOnly);
}

bool QOR_Controller::CurrentEquippedWeaponHasAmmo() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    // An empty hand also answers false, here and in CurrentEquippedWeaponReloadRequired, so "no
    // ammo" does not imply that a reload is required.
    return weapon && weapon->HasAmmo();
}

bool QOR_Controller::CurrentEquippedWeaponReloadRequired() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon && weapon->ReloadRequired();
}

void QOR_Controller::AdjustWeaponAmmo(int WeaponID, int Value) {
    // Passes a fixed true where AdjustCurrentEquippedWeaponAmmo lets its caller decide. An unknown
    // ID is ignored without a message.
    if (const WeaponPtr weapon = FindWeapon(WeaponID)) weapon->AdjustWeaponAmmo(Value, meEntity, true);
}

void QOR_Controller::SetWeaponAmmo(int WeaponID, int Value) {
    if (const WeaponPtr weapon = FindWeapon(WeaponID)) weapon->SetWeaponAmmo(Value, meEntity);
}

bool QOR_Controller::IsReloading() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    const AbilityPtr scroll = CurrentScrollAbility();
    // Covers the weapon in hand and the current scroll ability; a reload on any other weapon or
    // ability does not show here.
    return (weapon && weapon->weaponIsReloading) || (scroll && scroll->IsReloading());
}

// ---------------------------------------------------------------- ability look-ups of the weapon parts

float QOR_Controller::GetAbilityRemainingCooldown(int AbilityID, bool ReturnPercentage) {
    const AbilityPtr ability = FindAbility(AbilityID);
    // An unknown ability gives 0, so a result of 0 alone does not prove that the ability exists or
    // is ready.
    return ability ? ability->GetRemainingCooldown(meEntity, ReturnPercentage) : 0.0f;
}

float QOR_Controller::GetAbilityRemainingCooldown(const std::string& AbilityName, bool ReturnPercentage) {
    const AbilityPtr ability = FindAbility(AbilityName);
    return ability ? ability->GetRemainingCooldown(meEntity, ReturnPercentage) : 0.0f;
}

void QOR_Controller::ApplyAbilitiesEffects(int AbilityID, engine::GameObject* EffectTarget, bool AddedBySplash) {
    // Applies the effects to the given target without activating the ability, so this method makes
    // no check of mana, cooldown or activation. There is no hit to describe, hence the null and
    // the zero vector.
    if (const AbilityPtr ability = FindAbility(AbilityID))
        ability->ApplyAbilityEffectsToObject(EffectTarget, meEntity, nullptr, engine::Vector3(0.0f), AddedBySplash, true,
                                             0.0f);
}

void QOR_Controller::ApplyAbilitiesEffects(const std::string& AbilityName, engine::GameObject* EffectTarget,
                                           bool AddedBySplash) {
    if (const AbilityPtr ability = FindAbility(AbilityName))
        ability->ApplyAbilityEffectsToObject(EffectTarget, meEntity, nullptr, engine::Vector3(0.0f), AddedBySplash,
                                             false, 0.0f);
}

}  // namespace QORToolkit
