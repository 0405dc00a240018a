// The controller's named actions read from their input triples.
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_input_manager.h"

namespace QORToolkit {

namespace {

constexpr const char* kScrollWheel = "Mouse ScrollWheel";

struct InputTriple {
    InputType type;
    const std::string& button;
    platform::KeyCode key;
};

}  // namespace

#define QOR_TRIPLE(name) \
    InputTriple { name##InputType, name##Button, name##Key }

bool QOR_Controller::ButtonPressed(ControllerButtonPressState State, ControllerButtonPressType PressType) {
    using S = ControllerButtonPressState;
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
            case S::WeaponParry: break;
        }
        return QOR_TRIPLE(weaponParry);
    }();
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

}  // namespace QORToolkit
