/*
 * Holds the settings of one AI rule together with the tests that decide whether it may fire. A
 * candidate goes through CorrectTargetConditions, then FinaliseTarget may swap it for the object
 * the action is really aimed at, and ActivateRuleCoolDown records the use. The cooldown is only
 * written here: none of the tests looks at it or at AIActive, so the caller has to check both.
 * Everything else is read-only configuration to these methods.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/controller/qor_controller.h"
#include "engine/core/ref.h"

namespace QORToolkit {

// One rule an AI character fights by: what it does (an ability, ability groups, a block, a
// weapon), on which target, under which conditions, how often and how likely.
struct AIRule {
    using AIAction = QOR_Controller::AIAction;
    using AIRuleTarget = QOR_Controller::AIRuleTarget;
    using EntityHandle = QOR_Controller::EntityHandle;

    // Appears in the diagnostic log when a mana condition cannot be tested.
    std::string RuleName;
    bool AIActive = true;
    AIAction selectedAIAction = AIAction::ActivateAbility;
    int AIAbilityID = -1;
    std::vector<int> AIActivateAbilityGroupIDs;
    int AIWeaponID = -1;
    float AIBlockDurationMin = 10.0f;
    float AIBlockDurationMax = 20.0f;
    bool AIEnableRuleCooldown = false;
    // Applies from the second activation on; the first draw starts at 0.
    float AIRuleCooldownMinValue = 30.0f;
    float AIRuleCooldownMaxValue = 90.0f;
    // Length of the cooldown drawn last, counted from AIRuleLastActivationTime on the engine's
    // clock.
    float AIRuleCurrentCooldown = 0.0f;
    // 0 means not activated yet, which makes ActivateRuleCoolDown widen its draw.
    float AIRuleLastActivationTime = 0.0f;
    // The two bounds cut a band out of a draw between 0 and 100; the defaults accept every draw.
    float probabilityMinValue = 0.0f;
    float probabilityMaxValue = 100.0f;
    std::vector<engine::Ref<engine::GameObject>> AITargets;
    std::vector<std::string> AITags;
    // Has no effect unless updateTarget is set.
    AIRuleTarget AIAbilityTarget = AIRuleTarget::Original;
    std::vector<engine::Ref<engine::GameObject>> AINearestTargets;
    std::vector<std::string> AINearestTags;
    // Skips the conditions that follow the probability roll, such as tags, facing, health and
    // effects.
    bool castWithoutConditions = false;
    // Counts only together with castWithoutConditions, since a rule without a target has nothing
    // to test conditions on.
    bool activateWithoutTarget = false;
    bool bypassTargetLimitations = false;
    // Both range bounds are inclusive: at the defaults a target exactly 30 units away still
    // passes.
    float AIRangeMin = 0.0f;
    float AIRangeMax = 30.0f;
    bool updateTarget = false;
    // When set, the originator is rejected as a candidate. FinaliseTarget can still return it
    // through AIRuleTarget::Self.
    bool ignoreCaster = true;
    std::vector<std::string> stateEffectConditions;
    std::vector<std::string> stateEffectAbsentConditions;
    bool AIHP = false;
    // Health and mana bounds are percentages of the maximum, not points, and are read only while
    // AIHP or AIMP is on.
    float AIHealthGreaterThan = 0.0f;
    float AIHealthLessThan = 100.0f;
    bool AIMP = false;
    float AIManaGreaterThan = 0.0f;
    float AIManaLessThan = 100.0f;
    bool AIAreaActivationLimit = false;
    float AIAreaActivationLimitRange = 20.0f;
    // The highest count that still passes, not the first that fails.
    int AIAreaActivationLimitMax = 2;
    std::vector<std::string> AIAreaActivationLimitTags;
    bool AIFacingTarget = false;
    int AIAbilityListChoice = 0;
    int AIActivateGroupListChoice = 0;
    int AIWeaponListChoice = 0;

    // Passes every field by reference under its name, so a visitor can read or write it. The two
    // running cooldown values are included along with the settings. A new field has to be added
    // here too, or visitors will not see it.
    template <class F> void Fields(F& f) {
        f("RuleName", RuleName);
        f("AIActive", AIActive);
        f("selectedAIAction", selectedAIAction);
        f("AIAbilityID", AIAbilityID);
        f("AIActivateAbilityGroupIDs", AIActivateAbilityGroupIDs);
        f("AIWeaponID", AIWeaponID);
        f("AIBlockDurationMin", AIBlockDurationMin);
        f("AIBlockDurationMax", AIBlockDurationMax);
        f("AIEnableRuleCooldown", AIEnableRuleCooldown);
        f("AIRuleCooldownMinValue", AIRuleCooldownMinValue);
        f("AIRuleCooldownMaxValue", AIRuleCooldownMaxValue);
        f("AIRuleCurrentCooldown", AIRuleCurrentCooldown);
        f("AIRuleLastActivationTime", AIRuleLastActivationTime);
        f("probabilityMinValue", probabilityMinValue);
        f("probabilityMaxValue", probabilityMaxValue);
        f("AITargets", AITargets);
        f("AITags", AITags);
        f("AIAbilityTarget", AIAbilityTarget);
        f("AINearestTargets", AINearestTargets);
        f("AINearestTags", AINearestTags);
        f("castWithoutConditions", castWithoutConditions);
        f("activateWithoutTarget", activateWithoutTarget);
        f("bypassTargetLimitations", bypassTargetLimitations);
        f("AIRangeMin", AIRangeMin);
        f("AIRangeMax", AIRangeMax);
        f("updateTarget", updateTarget);
        f("ignoreCaster", ignoreCaster);
        f("stateEffectConditions", stateEffectConditions);
        f("stateEffectAbsentConditions", stateEffectAbsentConditions);
        f("AIHP", AIHP);
        f("AIHealthGreaterThan", AIHealthGreaterThan);
        f("AIHealthLessThan", AIHealthLessThan);
        f("AIMP", AIMP);
        f("AIManaGreaterThan", AIManaGreaterThan);
        f("AIManaLessThan", AIManaLessThan);
        f("AIAreaActivationLimit", AIAreaActivationLimit);
        f("AIAreaActivationLimitRange", AIAreaActivationLimitRange);
        f("AIAreaActivationLimitMax", AIAreaActivationLimitMax);
        f("AIAreaActivationLimitTags", AIAreaActivationLimitTags);
        f("AIFacingTarget", AIFacingTarget);
        f("AIAbilityListChoice", AIAbilityListChoice);
        f("AIActivateGroupListChoice", AIActivateGroupListChoice);
        f("AIWeaponListChoice", AIWeaponListChoice);
    }

    // The 13 conditions in order; the first that fails answers false.
    bool CorrectTargetConditions(engine::GameObject* Target, const EntityPtr& Originator);
    // Returns null when a nearest search finds nothing; it does not fall back to CurrentTarget.
    // Self needs a valid Originator.
    engine::GameObject* FinaliseTarget(engine::GameObject* CurrentTarget, const EntityPtr& Originator,
                                       const std::vector<EntityHandle>& PotentialTargets);
    // The roll is drawn last, and only when both flags are set.
    bool CanActivateWithoutTarget() { return castWithoutConditions && activateWithoutTarget && DiceRollValid(); }
    bool DiceRollValid() const;
    // The first cooldown lies between 0 and the maximum, later ones between minimum and maximum.
    void ActivateRuleCoolDown();
    bool FacingTargetCheck(engine::GameObject* Target, const EntityPtr& Originator) const;
    int NumberOfSurroundingTagsActivating(engine::Vector3 SurroundingPosition, float Range,
                                          const EntityPtr& Originator) const;

private:
    // True means the rule fails, the reverse of CorrectTargetConditions.
    bool HealthOrManaOutside(QOR_IEntity& Target, const EntityPtr& Originator) const;
    bool Nearby(QOR_IEntity& Entity, const EntityPtr& Originator) const;
};

}  // namespace QORToolkit
