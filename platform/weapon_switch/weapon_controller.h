#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace platform {

// Switches the weapons a vehicle or hero carries: one launcher shown at a time, plus a
// crosshair. The ordinary switch moves to the next launcher, round to the first; the task
// switch selects the second launcher, the one kept for missions. Enabling shows the
// current launcher.
class WeaponController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> weapons;
    engine::Ref<engine::GameObject> crosshair;
    int currentWeapon = 0;

    template <class F> void Fields(F& f) {
        f("weapons", weapons);
        f("crosshair", crosshair);
        f("currentWeapon", currentWeapon);
    }
    template <class M> static void Methods(M& m) {
        m("SwitchWeapon", &WeaponController::SwitchWeapon);
        m("SwitchTaskWeapon", &WeaponController::SwitchTaskWeapon);
        m("HideAllWeapons", &WeaponController::HideAllWeapons);
        m("ShowCrosshair", &WeaponController::ShowCrosshair);
        m("HideCrosshair", &WeaponController::HideCrosshair);
    }

    static constexpr int kTaskWeapon = 1;

    void OnEnable() override;

    void SwitchWeapon();
    void SwitchTaskWeapon();
    void HideAllWeapons();
    void ShowCrosshair();
    void HideCrosshair();

    // The launcher shown, or null when none is.
    engine::GameObject* shownWeapon() const;

private:
    void Select(int index);
};

}  // namespace platform
