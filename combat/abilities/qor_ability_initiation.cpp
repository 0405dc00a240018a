// The initiation stage: adjusted timings, costs, cooldown and the firing moment. The firing
// itself comes with the rest of the stage; until then initiating only takes its speed.
#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"

namespace QORToolkit {

float QOR_Ability::ModifyTimeByInitiatingAdjustments(EntityPtr Originator, float Value) {
    const float own = QOR_Utilities::ModifyTimeByPercentage(abilityInitiatingBaseSpeedAdjustment, Value);
    return QOR_Utilities::ModifyTimeByPercentage(Originator->GetAbilityGlobalInitiationSpeedAdjustment(), own);
}

engine::Routine QOR_Ability::StartInitiating(EntityPtr Originator) {
    if (abilityActivationInterrupted) co_return;
    abilityCurrentInitiationSpeedAdjustment =
        ignoreGlobalInitiatingSpeedAdjustments ? 100.0f : Originator->GetAbilityGlobalInitiationSpeedAdjustment();
}

engine::Routine QOR_Ability::InitiateAbility(EntityPtr) { co_return; }

}  // namespace QORToolkit
