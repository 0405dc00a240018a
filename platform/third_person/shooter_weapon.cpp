/*
 * Spends one round per shot and refills to the clip size, raising an event for each outcome.
 */
#include "platform/third_person/shooter_weapon.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(ShooterWeapon);

bool ShooterWeapon::Shoot() {
    if (ammo <= 0) {
        onEmptyClip.Invoke();
        return false;
    }
    // The count drops before the event, so listeners read what remains.
    --ammo;
    onShot.Invoke();
    return true;
}

void ShooterWeapon::Reload() {
    ammo = clipSize;
    onReload.Invoke();
}

}  // namespace third_person
