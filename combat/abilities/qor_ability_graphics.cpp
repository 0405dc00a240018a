// Stage graphics taken from the pools, and ending an ability object. Both come with the
// graphics stage; until then no graphic shows and ending an object parks it. The target
// indicators come with it too.
#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_utilities.h"

namespace QORToolkit {

engine::GameObject* QOR_Ability::ActivateGraphic(EntityPtr, AbilityGraphicType, bool, int) { return nullptr; }

void QOR_Ability::ToggleAbilityRangeIndicator(bool, EntityPtr) {}

void QOR_Ability::ToggleAbilityWorldTargetIndicator(bool, EntityPtr) {}

void QOR_Ability::ToggleAbilityMouseTargetIndicator(bool, EntityPtr) {}

void QOR_Ability::DestroyAbility(engine::GameObject* AbilityObj) { QOR_Utilities::PoolObject(AbilityObj); }

}  // namespace QORToolkit
