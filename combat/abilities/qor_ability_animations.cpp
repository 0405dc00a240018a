// Stage animations on the runners and animators. They start and end with the animation stage.
#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

void QOR_Ability::StartAnimationRunner(AbilityAnimationState, QOR_AnimationsRunner*) {}

void QOR_Ability::StartAnimation(AbilityAnimationState, engine::Animator*) {}

void QOR_Ability::EndAnimationRunner(AbilityAnimationState, QOR_AnimationsRunner*, float) {}

void QOR_Ability::EndAnimation(AbilityAnimationState, engine::Animator*) {}

}  // namespace QORToolkit
