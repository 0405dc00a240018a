/*
 * Picks the weapon that decides the attack set; one that is unset or inactive in the hierarchy is
 * passed over, so hiding the right weapon hands the attack to the left.
 */
#include "platform/third_person/melee_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(MeleeManager);

namespace {

bool Active(const engine::Ref<MeleeWeapon>& weapon) { return weapon && weapon->gameObject()->activeInHierarchy(); }

}  // namespace

MeleeWeapon* MeleeManager::CurrentActiveAttackWeapon() const {
    if (Active(rightWeapon)) return rightWeapon.get();
    if (Active(leftWeapon)) return leftWeapon.get();
    return nullptr;
}

int MeleeManager::GetAttackID() const {
    const MeleeWeapon* weapon = CurrentActiveAttackWeapon();
    // No active weapon gives 0, which is also a weapon's default ID.
    return weapon ? weapon->attackID : 0;
}

}  // namespace third_person
