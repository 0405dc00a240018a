/*
 * Shows one weapon of a list by activating its object and deactivating the others. Enabling and
 * both switches go through Select, which stores the index and sets the active flags. Hiding
 * changes only the flags, so the next ordinary switch moves on from the weapon last selected.
 */
#include "platform/weapon_switch/weapon_controller.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"

namespace platform {

ENGINE_COMPONENT(WeaponController);

void WeaponController::OnEnable() {
    if (!weapons.empty()) Select(currentWeapon);
}

void WeaponController::SwitchWeapon() {
    if (weapons.empty()) return;
    // With three weapons, index 2 gives 3 % 3 = 0, back to the first. The empty check above also
    // prevents a remainder by zero.
    Select((currentWeapon + 1) % static_cast<int>(weapons.size()));
}

void WeaponController::SwitchTaskWeapon() {
    // Without this check Select would fall back to the first weapon when there is no second one.
    if (static_cast<int>(weapons.size()) <= kTaskWeapon) {
        engine::Debug::LogWarning(
            fmt::format("WeaponController on '{}' has no second launcher for the task", gameObject()->name));
        return;
    }
    Select(kTaskWeapon);
}

void WeaponController::HideAllWeapons() {
    for (const auto& weapon : weapons)
        if (engine::GameObject* w = weapon.get()) w->SetActive(false);
}

void WeaponController::ShowCrosshair() {
    if (engine::GameObject* c = crosshair.get()) c->SetActive(true);
}

void WeaponController::HideCrosshair() {
    if (engine::GameObject* c = crosshair.get()) c->SetActive(false);
}

// Goes by the active flags and not by `currentWeapon`, so it gives null after HideAllWeapons.
engine::GameObject* WeaponController::shownWeapon() const {
    for (const auto& weapon : weapons)
        if (engine::GameObject* w = weapon.get(); w && w->activeSelf()) return w;
    return nullptr;
}

void WeaponController::Select(int index) {
    const int count = static_cast<int>(weapons.size());
    // An index outside the list, such as one loaded from scene data, falls back to the first
    // weapon.
    currentWeapon = index >= 0 && index < count ? index : 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* w = weapons[static_cast<std::size_t>(i)].get()) w->SetActive(i == currentWeapon);
}

}  // namespace platform
