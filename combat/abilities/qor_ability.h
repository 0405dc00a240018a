#pragma once
#include "combat/core/qor_toolkit_records.h"

namespace engine {
class Animator;
}  // namespace engine

namespace QORToolkit {

// One ability of a character. The ability record fills in its fields and stages.
class QOR_Ability {
public:
    // The animator of the ability's scroll graphic; none until abilities have graphics.
    engine::Animator* GetCurrentScrollAbilityAnimator(EntityPtr Originator);
};

}  // namespace QORToolkit
