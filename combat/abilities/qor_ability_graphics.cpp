// Stage graphics taken from the pools, and ending an ability object. Both come with the
// graphics stage; until then no graphic shows. The target
// indicators come with it too.
#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"

namespace QORToolkit {

engine::GameObject* QOR_Ability::ActivateGraphic(EntityPtr, AbilityGraphicType, bool, int) { return nullptr; }

void QOR_Ability::ToggleAbilityRangeIndicator(bool, EntityPtr) {}

void QOR_Ability::ToggleAbilityWorldTargetIndicator(bool, EntityPtr) {}

void QOR_Ability::ToggleAbilityMouseTargetIndicator(bool, EntityPtr) {}

// A launched object ends through its projectile, so its splash and end handling run.
void QOR_Ability::DestroyAbility(engine::GameObject* AbilityObj) {
    if (!AbilityObj) return;
    auto* projectile = AbilityObj->GetComponent<QOR_Projectile>();
    if (projectile && projectile->ability) {
        projectile->Destroy();
        return;
    }
    QOR_Utilities::PoolObject(AbilityObj);
}

}  // namespace QORToolkit
