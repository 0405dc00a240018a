// The initiation stage: adjusted timings, costs, cooldown and the firing moment. The firing
// itself comes with the rest of the stage; until then initiating only takes its speed.
#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"

namespace QORToolkit {

float QOR_Ability::GetAbilityInitiatingBaseSpeedAdjustment(EntityPtr Originator) const {
    const float a = abilityInitiatingBaseSpeedAdjustment;
    if (!modifyAbilityInitiatingBaseSpeedByStat) return a;
    const auto& mod = abilityInitiatingBaseSpeedStatModification;
    const float v = mod.percentageValue / 100.0f *
                    Originator->GetStatValue(mod.statName, mod.statIntegrationType, CKStatType::Stat);
    switch (mod.arithmeticOperator) {
        case Effect::ArithmeticOperators::Add:
            return a + v;
        case Effect::ArithmeticOperators::Minus:
            return a - v;
        case Effect::ArithmeticOperators::Divide:
            return v == 0.0f ? a : a / v;
        case Effect::ArithmeticOperators::Multiply:
            return a * v;
    }
    return a;
}

float QOR_Ability::ModifyTimeByInitiatingAdjustments(EntityPtr Originator, float Value) {
    const float own = QOR_Utilities::ModifyTimeByPercentage(GetAbilityInitiatingBaseSpeedAdjustment(Originator), Value);
    return QOR_Utilities::ModifyTimeByPercentage(Originator->GetAbilityGlobalInitiationSpeedAdjustment(), own);
}

engine::Routine QOR_Ability::StartInitiating(EntityPtr Originator) {
    if (abilityActivationInterrupted) co_return;
    abilityCurrentInitiationSpeedAdjustment =
        ignoreGlobalInitiatingSpeedAdjustments ? 100.0f : Originator->GetAbilityGlobalInitiationSpeedAdjustment();
}

engine::Routine QOR_Ability::InitiateAbility(EntityPtr) { co_return; }

}  // namespace QORToolkit
