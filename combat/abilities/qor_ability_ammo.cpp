// Scroll abilities, ammo, reload and cooldown.
#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace QORToolkit {

void QOR_Ability::scrollAbilityAesthetic(engine::GameObject* Value) {
    _scrollAbilityAesthetic = Value;
    scrollAbilityAestheticAnimator = Value ? Value->GetComponentInChildren<engine::Animator>(true) : nullptr;
    scrollAbilityAestheticAnimationRunner = Value ? Value->GetComponentInChildren<QOR_AnimationsRunner>(true) : nullptr;
}

engine::Animator* QOR_Ability::GetCurrentScrollAbilityAnimator(EntityPtr) {
    return scrollAbilityAestheticAnimator.get();
}

QOR_AnimationsRunner* QOR_Ability::GetCurrentScrollAbilityAnimationRunner(EntityPtr) {
    return scrollAbilityAestheticAnimationRunner.get();
}

// Spending and the cooldown come with the ammo and cooldown stage; until then a cooldown
// ends as it starts.
void QOR_Ability::AdjustAmmo(int, EntityPtr, bool) {}

engine::Routine QOR_Ability::StartCooldown(EntityPtr) {
    abilityOnCooldown = false;
    co_return;
}

}  // namespace QORToolkit
