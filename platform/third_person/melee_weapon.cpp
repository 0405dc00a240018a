/*
 * Registers MeleeWeapon, which only holds data for others to read.
 */
#include "platform/third_person/melee_weapon.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(MeleeWeapon);

}  // namespace third_person
