// The controller's named actions read from their input triples, the cancel input, the combo
// key recorder and idle mode.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_input_manager.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr const char* kScrollWheel = "Mouse ScrollWheel";

// One action's binding: type decides whether button or key is read. The button name is a reference
// into the controller, so a triple must not outlive it.
struct InputTriple {
    InputType type;
    const std::string& button;
    platform::KeyCode key;
};

}  // namespace

// Pastes the action's name onto three members: inputCancel gives inputCancelInputType,
// inputCancelButton and inputCancelKey. A new action therefore needs three fields that follow this
// pattern.
#define QOR_TRIPLE(name) \
    InputTriple { name##InputType, name##Button, name##Key }

// Picks the binding of the action asked for, then reads it as a press or a hold. Weapon switching
// may also be answered by the mouse wheel before the binding is looked at.
bool QOR_Controller::ButtonPressed(ControllerButtonPressState State, ControllerButtonPressType PressType) {
    using S = ControllerButtonPressState;
    // A triple holds a reference and cannot be reassigned, so the choice is made inside a lambda
    // that initialises it once.
    const InputTriple input = [&] {
        switch (State) {
            case S::TargetClick: return QOR_TRIPLE(clickForTarget);
            case S::Cancel: return QOR_TRIPLE(inputCancel);
            case S::IdleToggle: return QOR_TRIPLE(idleToggle);
            case S::NextTarget: return QOR_TRIPLE(tabTargetNext);
            case S::PreviousTarget: return QOR_TRIPLE(tabTargetPrev);
            case S::ConfirmSoftTarget: return QOR_TRIPLE(softTargetConfirm);
            case S::AutoTarget: return QOR_TRIPLE(autoTarget);
            case S::ActivateCurrentScrollAbility: return QOR_TRIPLE(activateCurrentScrollAbility);
            case S::NextScrollAbility: return QOR_TRIPLE(nextScroll);
            case S::PreviousScrollAbility: return QOR_TRIPLE(previousScroll);
            case S::ShowCrossHair: return QOR_TRIPLE(showCrossHair);
            case S::ScrollAbilityReload: return QOR_TRIPLE(reloadScrollAbility);
            case S::NextWeapon: return QOR_TRIPLE(nextWeapon);
            case S::PreviousWeapon: return QOR_TRIPLE(previousWeapon);
            case S::DropCurrentWeapon: return QOR_TRIPLE(weaponDrop);
            case S::WeaponReload: return QOR_TRIPLE(reloadWeapon);
            case S::WeaponBlock: return QOR_TRIPLE(weaponBlock);
            // Leaves the switch for the return below it, which gives the lambda a result on every
            // path.
            case S::WeaponParry: break;
        }
        return QOR_TRIPLE(weaponParry);
    }();
    // The wheel adds to the binding and does not replace it: 0.1 answers NextWeapon at once, while
    // PreviousWeapon goes on to its own button or key. PressType has no influence on the wheel,
    // and a wheel at rest answers neither.
    if (cycleWeaponsUsingMouseScroll && (State == S::NextWeapon || State == S::PreviousWeapon)) {
        const float wheel = QOR_InputManager::GetXAxis(kScrollWheel);
        if (State == S::NextWeapon ? wheel > 0.0f : wheel < 0.0f) return true;
    }
    const bool button = input.type == InputType::Button;
    switch (PressType) {
        case ControllerButtonPressType::Press:
            return button ? QOR_InputManager::GetButtonDown(input.button) : QOR_InputManager::GetKeyDown(input.key);
        case ControllerButtonPressType::Hold:
            return button ? QOR_InputManager::GetButton(input.button) : QOR_InputManager::GetKey(input.key);
    }
    return false;
}

#undef QOR_TRIPLE

bool QOR_Controller::CurrentScrollAbilityButtonPressed(bool OnPress) {
    return ButtonPressed(ControllerButtonPressState::ActivateCurrentScrollAbility,
                         OnPress ? ControllerButtonPressType::Press : ControllerButtonPressType::Hold);
}

// ---------------------------------------------------------------- cancel

bool QOR_Controller::CancelTriggered() {
    if (!CanActivateAbilitiesFromTriggers() || !inputCancelEnabled) return false;
    return ButtonPressed(ControllerButtonPressState::Cancel, ControllerButtonPressType::Press);
}

// A pick awaited is abandoned first; then either the activation stops or the targets go.
void QOR_Controller::CheckForCancelInput() {
    if (!CancelTriggered()) return;
    // Abandoning the pick does not end the method, so the same press also goes on to the
    // activation or the targets.
    if (WaitingForNewTarget()) {
        waitingOnNewTarget = waitingOnNewMouseTarget = waitingOnNewWorldTarget = false;
        softTargetOverride = false;
    }
    // Returning here keeps the targets when an activation is interrupted; dropping them takes
    // another press once the activation is over.
    if (IsActivatingAbility()) {
        InterruptAbilityActivation(false);
        return;
    }
    RemoveWorldTarget(false);
    RemoveTarget(false);
    RemoveSoftTarget(false);
}

// ---------------------------------------------------------------- key combos

// The longest combo is never lowered, so a removed ability's combo still bounds the history.
void QOR_Controller::GenerateListOfAbilityInputComboKeys() {
    abilityInputComboKeys.clear();
    for (const AbilityPtr& ability : CurrentAbilities()) {
        if (!ability) continue;
        const QOR_Ability::Keys combo = ability->GetKeyInputCombo();
        abilityLongestInputCombo = std::max(abilityLongestInputCombo, static_cast<int>(combo.size()));
        // Each key is listed once, because KeyInputRecorder walks this list and would record a
        // repeated key twice for one press. Combos 1-2-3 and 2-1 give three keys and a longest
        // combo of 3.
        for (platform::KeyCode key : combo)
            if (std::find(abilityInputComboKeys.begin(), abilityInputComboKeys.end(), key) ==
                abilityInputComboKeys.end())
                abilityInputComboKeys.push_back(key);
    }
}

// Appends newly pressed combo keys to the history, which expires after a pause and starts afresh
// when it is full.
void QOR_Controller::KeyInputRecorder() {
    const float now = engine::Time::time;
    if (IsActivatingAbility()) {
        // Keys pressed during an activation are not recorded, but the time moves along, so the
        // existing history gets a full interval after the activation ends.
        timeOfLastKeyInputRecorded = now;
        return;
    }
    // Checked before the early return for no input, so the history also expires while nothing is
    // pressed.
    if (now - timeOfLastKeyInputRecorded >= inputComboRecycleInterval) recordedKeyInputHistory.clear();
    if (!QOR_InputManager::AnyKey()) return;
    // Keys that go down in the same frame are recorded in the order of this list.
    for (platform::KeyCode key : abilityInputComboKeys) {
        if (!QOR_InputManager::GetKeyDown(key)) continue;
        // A full history is emptied, not shifted: with a longest combo of 3, a fourth key becomes
        // the first entry of a new history.
        if (static_cast<int>(recordedKeyInputHistory.size()) >= abilityLongestInputCombo)
            recordedKeyInputHistory.clear();
        recordedKeyInputHistory.push_back(key);
        timeOfLastKeyInputRecorded = now;
        std::string line = "Current Tracked Input History: ";
        for (std::size_t i = 0; i < recordedKeyInputHistory.size(); ++i)
            line += (i > 0 ? " > " : "") + platform::KeyCodeName(recordedKeyInputHistory[i]);
        AddToDiagnosticLog(line);
    }
}

// ---------------------------------------------------------------- idle mode

void QOR_Controller::CheckForIdleToggle() {
    if (!CanActivateAbilitiesFromTriggers()) return;
    if (ButtonPressed(ControllerButtonPressState::IdleToggle, ControllerButtonPressType::Press))
        StartCoroutine(SwitchIdleMode(false));
}

// The busy flag is set before the first wait, so a second request meanwhile is dropped.
engine::Routine QOR_Controller::SwitchIdleMode(bool Instant) {
    if (!enableIdleModeToggle || idleModeBeingToggled) co_return;
    // The controller may be destroyed while the routine waits, so this reference is tested after
    // the waits before members are used again.
    const engine::Ref<QOR_Controller> self = this;
    idleModeBeingToggled = true;
    if (!Instant && idleToggleDelay > 0.0f) co_await engine::WaitForSeconds{idleToggleDelay};
    if (!self) co_return;
    // Read after the delay, so the direction follows the mode at the moment of the switch and not
    // at the key press.
    const bool leaving = inIdleMode;
    inIdleMode = !leaving;
    if (logReadyToCastAgain)
        StartCoroutine(AddToAbilityLog(leaving ? "Switching out of Idle stance" : "Switching into Idle stance"));
    if (leaving)
        co_await EnableScrollAbility(CurrentScrollAbility(), !Instant);
    else
        co_await DisableScrollAbility(CurrentScrollAbility(), !Instant);
    if (!self) co_return;
    // The weapon is looked up after the scroll ability has been handled, so a change made during
    // that wait is respected. Without an equipped weapon this step is skipped.
    if (const WeaponPtr weapon = CurrentEquippedWeapon())
        co_await ToggleWeapon(weapon, leaving ? WeaponState::Equip : WeaponState::UnEquip, Instant);
    // Cleared last, so requests made while the weapon is still being switched are dropped as well.
    if (self) idleModeBeingToggled = false;
}

// Asks for a given mode instead of a flip, and does nothing when it is already set. SwitchIdleMode
// may still refuse, when toggling is disabled or a switch is under way, so a caller cannot take
// the mode for granted afterwards.
engine::Routine QOR_Controller::ToggleIdleMode(bool Enabled, bool Instant) {
    if (Enabled != inIdleMode) co_await SwitchIdleMode(Instant);
}

}  // namespace QORToolkit
