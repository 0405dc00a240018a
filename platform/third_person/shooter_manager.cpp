/*
 * Finds the gun in use, trying the right hand before the left; a gun whose object is inactive in
 * the hierarchy counts as not held.
 */
#include "platform/third_person/shooter_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(ShooterManager);

ShooterWeapon* ShooterManager::CurrentWeapon() const {
    if (rWeapon && rWeapon->gameObject()->activeInHierarchy()) return rWeapon.get();
    if (lWeapon && lWeapon->gameObject()->activeInHierarchy()) return lWeapon.get();
    return nullptr;
}

}  // namespace third_person
