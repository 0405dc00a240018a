#pragma once
#include <string>
#include <vector>

#include "combat/core/qor_forward.h"
#include "engine/core/fields.h"

namespace engine {
class GameObject;
}

namespace QORToolkit {

// One weapon of a character: identity, enable state, block and parry state and its pools.
// The weapon part fills in its models, animations, ammunition and behaviour.
class Weapon {
public:
    // When set, this entry stands for the element's weapon; copies name their element.
    GlobalElementPtr globalWeapon;
    GlobalElementPtr globalElementSource;
    bool globalWeaponOverrideEnableStatus = false;
    std::string weaponName;
    int weaponID = 0;
    std::string weaponDescription = " ";
    bool weaponEnabled = true;
    int weaponAmmoCount = 0;

    // Run-time state.
    bool isWeaponParrying = false;
    bool isWeaponBlocking = false;

    template <class F> void Fields(F& f) {
        f("globalWeaponOverrideEnableStatus", globalWeaponOverrideEnableStatus);
        f("weaponName", weaponName);
        f("weaponID", weaponID);
        f("weaponDescription", weaponDescription);
        f("weaponEnabled", weaponEnabled);
        f("weaponAmmoCount", weaponAmmoCount);
    }

    bool IsEnabled() const { return weaponEnabled; }
    // A weapon without models has no pools yet.
    void CreateObjectPools() {}
    void ClearObjectPools() {}
    // The weapon's models, which a tag search looks through first.
    std::vector<engine::GameObject*> GetWeaponGraphics() const { return {}; }
};

}  // namespace QORToolkit
