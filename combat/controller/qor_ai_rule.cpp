// An AI rule's target conditions, its final target, its probability and cooldown.
#include "combat/controller/qor_ai_rule.h"

#include <algorithm>

#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Smallest cosine allowed between the forward axis and the direction to the target; 0.3 lets the
// target stand up to about 72 degrees off that axis.
constexpr float kFacing = 0.3f;

// Matches by object identity, not by name or tag. Callers rule out a null object first, because an
// empty list entry would compare equal to it.
bool Listed(const std::vector<engine::Ref<engine::GameObject>>& List, const engine::GameObject* Obj) {
    return std::any_of(List.begin(), List.end(), [&](const auto& entry) { return entry.get() == Obj; });
}

// A value as a percentage of its maximum inside [Above, Below]; no maximum, no pass.
bool PercentInside(float Value, float Maximum, float Above, float Below) {
    if (Maximum <= 0.0f) return false;
    // A value of 30 out of 120 gives 25 percent; a result equal to either bound still passes.
    const float percent = Value * 100.0f / Maximum;
    return percent >= Above && percent <= Below;
}

}  // namespace

// The chance is the width of the band between the two bounds: 20 and 50 let through about 30 draws
// in 100. Each call draws afresh, so two calls for the same decision may disagree.
bool QOR_Controller::AIRule::DiceRollValid() const {
    const float draw = engine::Random::Range(0.0f, 100.0f);
    return draw >= probabilityMinValue && draw <= probabilityMaxValue;
}

void QOR_Controller::AIRule::ActivateRuleCoolDown() {
    if (!AIEnableRuleCooldown) return;
    // A last activation time of 0 stands for a rule not used yet, so it has to be read before the
    // end of this method overwrites it. With bounds of 30 and 90 the first draw runs from 0 to 90,
    // the next from 30 to 90.
    const float lowest = AIRuleLastActivationTime == 0.0f ? 0.0f : AIRuleCooldownMinValue;
    AIRuleCurrentCooldown = engine::Random::Range(lowest, AIRuleCooldownMaxValue);
    AIRuleLastActivationTime = engine::Time::time;
}

bool QOR_Controller::AIRule::FacingTargetCheck(engine::GameObject* Target, const EntityPtr& Originator) const {
    if (!Target || !Originator) return false;
    const engine::Transform& self = *Originator->transform();
    const engine::Vector3 towards = Target->transform()->position() - self.position();
    const float length = glm::length(towards);
    // The length test comes first, so a target on the originator's own spot fails instead of
    // causing a division by almost zero. Height counts too, since the direction is not flattened.
    return length >= 0.00001f && glm::dot(towards / length, self.forward()) >= kFacing;
}

int QOR_Controller::AIRule::NumberOfSurroundingTagsActivating(engine::Vector3 SurroundingPosition, float Range,
                                                             const EntityPtr& Originator) const {
    const std::vector<std::string> tags = QOR_Utilities::ConvertTags(*Originator, AIAreaActivationLimitTags);
    int activating = 0;
    for (const EntityPtr& entity : QOR_Utilities::GetAllQOREntitiesInRange(SurroundingPosition, Range, false)) {
        engine::GameObject* obj = entity ? entity->gameObject() : nullptr;
        if (!obj || !obj->activeInHierarchy() || !QOR_Utilities::ObjectHasTag(obj, tags)) continue;
        // The bool adds 1 or 0; an entity without a controller is never asked whether it is
        // activating.
        activating += entity->HasQORController() && entity->activatingAbility();
    }
    return activating;
}

// The mana of a target without a controller cannot be read: the rule fails with its text.
bool QOR_Controller::AIRule::HealthOrManaOutside(QOR_IEntity& Target, const EntityPtr& Originator) const {
    // A maximum of zero also counts as outside, so a target without health fails as soon as AIHP
    // is on.
    if (AIHP && !PercentInside(Target.healthValue(), Target.maxHealthValue(), AIHealthGreaterThan, AIHealthLessThan))
        return true;
    if (!AIMP) return false;
    if (!Target.HasQORController()) {
        Originator->AddToDiagnosticLog("Could not test condition for AIRule: " + RuleName + " from " +
                                       Originator->gameObject()->name + " Due to " + Target.gameObject()->name +
                                       "not having mana setup correctly. Rule condition failed.");
        return true;
    }
    return !PercentInside(Target.manaValue(), Target.maxManaValue(), AIManaGreaterThan, AIManaLessThan);
}

bool QOR_Controller::AIRule::CorrectTargetConditions(engine::GameObject* Target, const EntityPtr& Originator) {
    if (!Target || !Originator) return false;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Target);
    QOR_IEntity& target = *entity;
    if (ignoreCaster && Target == Originator->gameObject()) return false;
    const float distance = glm::distance(Target->transform()->position(), Originator->transform()->position());
    if (distance < AIRangeMin || distance > AIRangeMax || !Target->activeInHierarchy()) return false;
    // The roll stands before the shortcut below, so castWithoutConditions still obeys caster,
    // range, activity and probability. Each candidate that gets this far has its own draw.
    if (!DiceRollValid()) return false;
    if (castWithoutConditions) return true;
    if (!target.HasQORStateManager()) return false;
    if (!AITags.empty() && !QOR_Utilities::ObjectHasTag(Target, QOR_Utilities::ConvertTags(*Originator, AITags)))
        return false;
    // An empty list sets no limit. With both AITags and AITargets filled, the target must satisfy
    // both.
    if (!AITargets.empty() && !Listed(AITargets, Target)) return false;
    if (AIFacingTarget && !FacingTargetCheck(Target, Originator)) return false;
    if (HealthOrManaOutside(target, Originator)) return false;
    if (!stateEffectConditions.empty() && !target.IsEffectActive(stateEffectConditions)) return false;
    if (!stateEffectAbsentConditions.empty() && target.IsEffectActive(stateEffectAbsentConditions)) return false;
    // The area scan comes last because it walks every entity in range. With a maximum of 2, two
    // activating entities around the target still pass and a third makes the rule fail.
    return !(AIAreaActivationLimit &&
             NumberOfSurroundingTagsActivating(Target->transform()->position(), AIAreaActivationLimitRange, Originator) >
                 AIAreaActivationLimitMax);
}

bool QOR_Controller::AIRule::Nearby(QOR_IEntity& Entity, const EntityPtr& Originator) const {
    engine::GameObject* obj = Entity.gameObject();
    if (!obj) return false;
    // Here a tag or a list entry is enough, unlike the target conditions, where both must hold.
    // With both lists empty nothing matches.
    const bool tagged = !AINearestTags.empty() && Entity.HasQORStateManager() &&
                        QOR_Utilities::ObjectHasTag(obj, QOR_Utilities::ConvertTags(*Originator, AINearestTags));
    return tagged || (!AINearestTargets.empty() && Listed(AINearestTargets, obj));
}

engine::GameObject* QOR_Controller::AIRule::FinaliseTarget(engine::GameObject* CurrentTarget,
                                                           const EntityPtr& Originator,
                                                           const std::vector<EntityHandle>& PotentialTargets) {
    if (!updateTarget) return CurrentTarget;
    switch (AIAbilityTarget) {
        case AIRuleTarget::Original:
            return CurrentTarget;
        case AIRuleTarget::Self:
            return Originator->gameObject();
        case AIRuleTarget::Nearest:
        case AIRuleTarget::TargetOfNearest:
            break;
    }
    // No distance is measured here: the first match wins, so the result is the nearest one only if
    // the caller passes the list sorted nearest first. Handles whose entity is gone are skipped.
    for (const EntityHandle& handle : PotentialTargets) {
        const EntityPtr entity = handle.lock();
        if (!entity || !Nearby(*entity, Originator)) continue;
        if (AIAbilityTarget == AIRuleTarget::Nearest) return entity->gameObject();
        // A match without a controller or without a target of its own is passed over, so the
        // answer can come from a later entity in the list.
        if (!entity->HasQORController()) continue;
        if (engine::GameObject* held = entity->target()) return held;
    }
    return nullptr;
}

}  // namespace QORToolkit
