// The AI's auto-cast: a pause between actions, the rules in (shuffled) order, the potential
// targets around the character, and the first rule that can act.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ability_group.h"
#include "combat/controller/qor_ai_rule.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Upper bound, in seconds, of the random extra that is drawn again at each check, so controllers
// sharing one interval need not rebuild in the same frame.
constexpr float kPotentialTargetsJitter = 0.8f;
constexpr float kAutoBlockCooldown = 5.0f;

float Now() { return engine::Time::time; }

}  // namespace

// Lets at most one rule act per call. The pause restarts only after a rule has acted; when none
// can, the time of the last action stays as it was and the next call tries again at once.
void QOR_Controller::AutoCastHandler() {
    // Zero stands for a pause not yet drawn, so the first call picks one before the elapsed time
    // is compared with it.
    if (AICheckIntermission == 0.0f)
        AICheckIntermission = engine::Random::Range(minimumAICheckIntermission, maximumAICheckIntermission);
    if (Now() - timeOfLastAIAction < AICheckIntermission || !enableAI || IsActivatingAbility() || !canActivateAbilities)
        return;
    // The shuffle works on this copy, which leaves the order of AIRules itself untouched.
    std::vector<AIRulePtr> rules;
    for (const AIRulePtr& rule : AIRules)
        if (rule && rule->AIActive) rules.push_back(rule);
    if (randomizeAIRules) QOR_Utilities::ShuffleList(rules);
    RefreshPotentialTargets();
    for (const AIRulePtr& rule : rules) {
        if (rule->AIEnableRuleCooldown) {
            // An activation time of zero marks a rule that has not started a cooldown yet. Its
            // first consideration only starts one and moves on, so the rule can act only once that
            // has run out.
            if (rule->AIRuleLastActivationTime == 0.0f) {
                rule->ActivateRuleCoolDown();
                continue;
            }
            if (Now() - rule->AIRuleLastActivationTime <= rule->AIRuleCurrentCooldown) continue;
        }
        const bool withoutTarget = rule->CanActivateWithoutTarget();
        // With no target needed, PerformRule gets null and leaves the current target alone.
        engine::GameObject* target = withoutTarget ? nullptr : RuleTarget(*rule);
        if (!withoutTarget && !target) continue;
        if (!PerformRule(*rule, target)) continue;
        timeOfLastAIAction = Now();
        AICheckIntermission = engine::Random::Range(minimumAICheckIntermission, maximumAICheckIntermission);
        return;
    }
}

// Rebuilt about every 2 s; the navigation destination's entity comes first.
void QOR_Controller::RefreshPotentialTargets() {
    const float due = aiPotentialTargetRetrievalIntermission + engine::Random::Range(0.0f, kPotentialTargetsJitter);
    // An empty list skips the wait, so a character that found nobody searches again on the next
    // call that gets this far. With an interval of 2 s, a filled list is kept for 2 to 2.8 s.
    if (!potentialTargets.empty() && Now() - timeOfLastAIPotentialTargetRetrieval < due) return;
    std::vector<EntityPtr> found = QOR_Utilities::GetAllQOREntitiesInRange(meTransform->position(), maxAIRange, false);
    timeOfLastAIPotentialTargetRetrieval = Now();
    // Shuffling has to come before the destination is moved to the front, or it would undo that
    // move.
    if (aiRandomizePotentialTargets) QOR_Utilities::ShuffleList(found);
    if (engine::Transform* destination = navAIEnabled ? currentNavAIDestination.get() : nullptr) {
        const auto first = std::find_if(found.begin(), found.end(),
                                        [&](const EntityPtr& entity) { return entity && entity->transform() == destination; });
        // Moves one entity to the front and keeps the order of the rest: with C as the
        // destination, A B C D becomes C A B D.
        if (first != found.end()) std::rotate(found.begin(), first, first + 1);
    }
    potentialTargets.assign(found.begin(), found.end());
}

// A potential target gone since the last rebuild is passed over.
engine::GameObject* QOR_Controller::RuleTarget(AIRule& Rule) {
    // The first match wins, so the order set by RefreshPotentialTargets decides between several
    // valid targets. A candidate that passes the conditions but yields no final target does not
    // end the search.
    for (const EntityHandle& handle : potentialTargets) {
        const EntityPtr entity = handle.lock();
        engine::GameObject* obj = entity ? entity->gameObject() : nullptr;
        if (!obj || !Rule.CorrectTargetConditions(obj, meEntity)) continue;
        if (engine::GameObject* target = Rule.FinaliseTarget(obj, meEntity, potentialTargets)) return target;
    }
    return nullptr;
}

bool QOR_Controller::PerformRule(AIRule& Rule, engine::GameObject* Target) {
    switch (Rule.selectedAIAction) {
        case AIAction::ActivateAbilityGroup: {
            const std::vector<int>& ids = Rule.AIActivateAbilityGroupIDs;
            // One listed group that is off is enough to act, and then every listed id is enabled.
            // If all are on, or no id matches a group, the rule gives way to the next.
            const bool anyOff = std::any_of(AbilityGroups.begin(), AbilityGroups.end(), [&](const AbilityGroupPtr& group) {
                return group && !group->groupEnabled && std::find(ids.begin(), ids.end(), group->groupID) != ids.end();
            });
            if (!anyOff) return false;
            for (int id : ids) EnableAbilityGroup(id);
            Rule.ActivateRuleCoolDown();
            return true;
        }
        case AIAction::ActivateBlocking:
            if (!enableWeaponBlock || weaponBlockingDisabled || isCurrentlyWeaponBlocking()) return false;
            StartCoroutine(ActivateAutoWeaponBlock(
                engine::Random::Range(Rule.AIBlockDurationMin, Rule.AIBlockDurationMax), kAutoBlockCooldown));
            Rule.ActivateRuleCoolDown();
            return true;
        case AIAction::EquipWeapon:
            // Counts as done once the coroutine is started; its outcome is not awaited.
            StartCoroutine(EquipWeapon(Rule.AIWeaponID, false));
            Rule.ActivateRuleCoolDown();
            return true;
        case AIAction::ActivateAbility:
            break;
    }
    // A refused target, for instance one whose targeter limit is full, ends the rule here without
    // a cooldown.
    if (Target && !SetTarget(Target, false, true, Rule.bypassTargetLimitations)) return false;
    AbilityPtr ability = FindAbility(Rule.AIAbilityID);
    if (!ability) return false;
    // Once a combo step is blocked, the next available step of its chain takes its place, which is
    // how a rule naming ability 3 goes on to cast 4 and then 5.
    if (ability->IsComboBlocked(meEntity, false, true)) ability = FindAbility(GetAbilityNextAvaliableComboID(ability->abilityID, true));
    if (!ability) return false;
    if (!ActivateAbility(ability, true, false, true, true)) {
        AddToDiagnosticLog("autoCast failed for " + meTransform->gameObject()->name + " AbilityID: " + ability->name +
                           "  could not activate");
        return false;
    }
    // Earlier combo steps leave the cooldown alone; starting it there would keep the rule from
    // continuing its chain at the next action.
    if (IsAbilityLastInComboChain(ability->abilityID)) Rule.ActivateRuleCoolDown();
    return true;
}

}  // namespace QORToolkit
