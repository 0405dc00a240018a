#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

engine::Animator* QOR_Ability::GetCurrentScrollAbilityAnimator(EntityPtr) { return nullptr; }

}  // namespace QORToolkit
