/*
 * Runs the AI's rule casting in a small scene and checks which abilities are activated, when, and
 * on whom. Most tests add rules to the grunt's controller and call the handler directly through
 * Cast, which first makes the pause count as over and then returns the names raised by the
 * activation event. The timing test instead lets the world's clock drive the controller. Others
 * skip the handler and ask a rule on its own whether a given target meets its conditions. List
 * order is predictable because the scene turns rule shuffling off.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ability_group.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using Rule = QOR_Controller::AIRule;

// A grunt fighting by rules faces the hero 5 m ahead; a crate (no state manager) stands beside
// the hero, a scout behind the grunt and a far one 40 m away.
constexpr const char* kYard = R"({"name": "Yard", "objects": [
  {"name": "Grunt", "components": [{"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "enableAI": true, "randomizeAIRules": false, "logDiagnosticToConsole": true,
     "Abilities": [{"name": "Shot", "abilityID": 1, "abilityType": "RayCast", "abilityActivationRaiseEvent": true},
                   {"name": "Kick", "abilityID": 2, "abilityType": "RayCast", "abilityActivationRaiseEvent": true},
                   {"name": "Jab1", "abilityID": 3, "abilityType": "RayCast", "abilityCombo": true, "key": "J",
                    "abilityActivationRaiseEvent": true},
                   {"name": "Jab2", "abilityID": 4, "abilityType": "RayCast", "abilityCombo": true, "key": "J",
                    "abilityActivationRaiseEvent": true},
                   {"name": "Jab3", "abilityID": 5, "abilityType": "RayCast", "abilityCombo": true, "key": "J",
                    "abilityActivationRaiseEvent": true}]}]},
  {"name": "Hero", "tag": "Player", "transform": {"position": [0, 0, 5]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Crate", "transform": {"position": [1, 0, 5]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Scout", "transform": {"position": [0, 0, -5]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Far", "transform": {"position": [0, 0, 40]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Ally1", "tag": "Ally", "transform": {"position": [2, 0, 6]}, "components": [{"type": "QOR_Controller"}]},
  {"name": "Ally2", "tag": "Ally", "transform": {"position": [-2, 0, 6]}, "components": [{"type": "QOR_Controller"}]},
  {"name": "Ally3", "tag": "Ally", "transform": {"position": [0, 0, 8]}, "components": [{"type": "QOR_Controller"}]}]})";

// Loads the yard afresh for each test and subscribes to the grunt's activation event, so casts
// fills up whether the handler is called by a test or by the running world.
class AIRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kYard));
        world.StepFrames(1);
        controller = world.Find("Grunt")->GetComponent<QOR_Controller>();
        grunt = QOR_Utilities::GetStaticQOREntity(world.Find("Grunt"));
        controller->onAbilityActivation.Subscribe([this](std::string Name, int) {
            casts.push_back({Name, engine::Time::time});
        });
    }

    // The returned pointer shares the rule already in the list, so a test can go on changing it
    // after adding it. Names count from one: the size is read before the push, giving Rule1 for
    // the first.
    std::shared_ptr<Rule> AddRule(int AbilityID) {
        auto rule = std::make_shared<Rule>();
        rule->AIAbilityID = AbilityID;
        rule->RuleName = "Rule" + std::to_string(controller->AIRules.size() + 1);
        controller->AIRules.push_back(rule);
        return rule;
    }

    // Lets the next timer call act at once.
    void Due() {
        // A pause other than zero keeps the handler from drawing a new one, and 10 s since the
        // last action exceeds it. The handler's other checks, such as an ability still activating,
        // apply as usual.
        controller->AICheckIntermission = 1.0f;
        controller->timeOfLastAIAction = engine::Time::time - 10.0f;
    }

    // Sees only activations raised before the handler returns. An empty result means that no rule
    // cast an ability in this call.
    std::vector<std::string> Cast() {
        Due();
        casts.clear();
        controller->AutoCastHandler();
        std::vector<std::string> names;
        for (const auto& [name, at] : casts) names.push_back(name);
        return names;
    }

    engine::GameObject* Obj(const std::string& Name) { return world.Find(Name); }

    engine::testing::World world;
    // Borrowed from the Grunt object, so it is valid only as long as the world keeps that object.
    QOR_Controller* controller = nullptr;
    EntityPtr grunt;
    std::vector<std::pair<std::string, float>> casts;
};

TEST_F(AIRules, TheFirstActionComesFiveToEightSecondsInThenOnePerPause) {
    AddRule(1)->AITags = {"Player"};
    world.StepSeconds(40.0f);
    // Even with the longest accepted gaps, the fourth cast comes by 4 x 8.3 = 33.2 s, while a
    // fifth could fall at 41.5 s, after the run has ended.
    ASSERT_GE(casts.size(), 4u);
    EXPECT_GE(casts.front().second, 5.0f);
    // The 0.3 s above the 8 s maximum leaves room for the delay between the end of the pause and
    // the recorded activation.
    EXPECT_LE(casts.front().second, 8.3f);
    for (std::size_t i = 1; i < casts.size(); ++i) {
        const float gap = casts[i].second - casts[i - 1].second;
        EXPECT_GE(gap, 5.0f) << i;
        EXPECT_LE(gap, 8.3f) << i;
    }
    EXPECT_EQ(controller->GetCurrentTarget(), Obj("Hero"));
}

TEST_F(AIRules, TheConditionsAreTestedInOrder) {
    struct Case {
        const char* label;
        const char* target;
        std::function<void(Rule&)> setUp;
        bool passes;
    };
    // Each case changes one thing on a fresh rule, so a failure points to a single condition. The
    // two crate cases differ only in castWithoutConditions, which lets a target without a state
    // manager through.
    const Case cases[] = {
        {"the caster itself", "Grunt", [](Rule&) {}, false},
        {"inside the range", "Hero", [](Rule&) {}, true},
        {"beyond the range", "Far", [](Rule&) {}, false},
        {"outside the probability window", "Hero", [](Rule& r) { r.probabilityMinValue = 100.5f; }, false},
        {"no conditions, no state manager", "Crate", [](Rule& r) { r.castWithoutConditions = true; }, true},
        {"no state manager", "Crate", [](Rule&) {}, false},
        {"untagged", "Hero", [](Rule& r) { r.AITags = {"Enemy"}; }, false},
        {"tagged", "Hero", [](Rule& r) { r.AITags = {"Player"}; }, true},
        {"not listed", "Hero", [this](Rule& r) { r.AITargets = {Obj("Scout")}; }, false},
        {"behind, facing required", "Scout", [](Rule& r) { r.AIFacingTarget = true; }, false},
        {"ahead, facing required", "Hero", [](Rule& r) { r.AIFacingTarget = true; }, true},
        {"half health inside [0, 100]", "Hero", [](Rule& r) { r.AIHP = true; }, true},
        {"half health outside [60, 100]", "Hero", [](Rule& r) {
             r.AIHP = true;
             r.AIHealthGreaterThan = 60.0f;
         }, false},
        {"an effect required", "Hero", [](Rule& r) { r.stateEffectConditions = {"Burn"}; }, false},
        {"an effect absent", "Hero", [](Rule& r) { r.stateEffectAbsentConditions = {"Burn"}; }, true},
    };
    // Reads as 50 percent in the health cases: inside the default range of 0 to 100, but below a
    // lower bound of 60.
    Obj("Hero")->GetComponent<QOR_StateManager>()->healthQOR = 250.0f;
    for (const Case& c : cases) {
        Rule rule;
        c.setUp(rule);
        EXPECT_EQ(rule.CorrectTargetConditions(Obj(c.target), grunt), c.passes) << c.label;
    }
}

// Ally1 and Ally2 stand about 2.2 m from the hero and Ally3 stands 3 m away, all well inside the
// radius of 20. What changes the count is therefore whether an ally is activating, not where it
// stands.
TEST_F(AIRules, TheAreaLimitCountsTaggedEntitiesActivatingNearTheTarget) {
    Rule rule;
    rule.AIAreaActivationLimit = true;
    rule.AIAreaActivationLimitTags = {"Ally"};
    const auto activating = std::make_shared<QOR_Ability>();
    for (const char* ally : {"Ally1", "Ally2"})
        Obj(ally)->GetComponent<QOR_Controller>()->AddToActivatingAbilities(activating);
    // Ally3 is tagged and near as well, but is not activating yet, so two of the three count.
    EXPECT_EQ(rule.NumberOfSurroundingTagsActivating(Obj("Hero")->transform()->position(), 20.0f, grunt), 2);
    EXPECT_TRUE(rule.CorrectTargetConditions(Obj("Hero"), grunt)) << "2 of at most 2";
    Obj("Ally3")->GetComponent<QOR_Controller>()->AddToActivatingAbilities(activating);
    EXPECT_FALSE(rule.CorrectTargetConditions(Obj("Hero"), grunt)) << "3 of at most 2";
}

TEST_F(AIRules, ManaOfATargetWithoutAControllerOrAZeroMaximumFailsTheRule) {
    Rule rule;
    rule.RuleName = "Drain";
    rule.AIMP = true;
    // The hero has a state manager but no controller to read mana from, which fails the condition
    // and writes a log entry. The entry is matched by its exact text, spacing included.
    EXPECT_FALSE(rule.CorrectTargetConditions(Obj("Hero"), grunt));
    EXPECT_TRUE(world.log().Contains(
        "Could not test condition for AIRule: Drain from Grunt Due to Heronot having mana setup correctly. Rule "
        "condition failed."));
    // Mana has to be switched off again, or it would fail the rule by itself and the health check
    // would prove nothing.
    rule.AIMP = false;
    rule.AIHP = true;
    Obj("Hero")->GetComponent<QOR_StateManager>()->maxHealth = 0.0f;
    EXPECT_FALSE(rule.CorrectTargetConditions(Obj("Hero"), grunt)) << "no division by a maximum of 0";
}

// The first rule finds no target with its tag, the second acts, and the third could act too but is
// not reached. A result of Shot would mean that the order was not kept.
TEST_F(AIRules, RulesActInListOrderAndOneThatCannotActGivesWay) {
    AddRule(1)->AITags = {"Nobody"};
    AddRule(2)->AITags = {"Player"};
    AddRule(1)->AITags = {"Player"};
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Cast(), std::vector<std::string>{"Kick"}) << run;
        // Gives the cast time to finish, because the handler returns early while an ability is
        // still activating.
        world.StepSeconds(1.0f);
    }
}

TEST_F(AIRules, AGroupRuleWhoseGroupsAreAllOnGivesWayToTheNext) {
    auto group = std::make_shared<QOR_Controller::AbilityGroup>();
    group->groupID = 7;
    // The only listed group is already on, so the rule has nothing to switch and reports failure.
    group->groupEnabled = true;
    controller->AbilityGroups.push_back(group);
    // The ability id of -1 is not looked up: the group action returns before any ability is
    // searched for.
    auto groups = AddRule(-1);
    groups->selectedAIAction = QOR_Controller::AIAction::ActivateAbilityGroup;
    groups->AIActivateAbilityGroupIDs = {7};
    groups->AITags = {"Player"};
    AddRule(1)->AITags = {"Player"};
    EXPECT_EQ(Cast(), std::vector<std::string>{"Shot"});
}

TEST_F(AIRules, ARuleWithACooldownNeverActsOnItsFirstConsideration) {
    auto rule = AddRule(1);
    rule->AITags = {"Player"};
    rule->AIEnableRuleCooldown = true;
    // This call finds an activation time of zero, starts the cooldown and casts nothing, although
    // the target is valid.
    EXPECT_TRUE(Cast().empty());
    EXPECT_GE(rule->AIRuleCurrentCooldown, 0.0f);
    EXPECT_LE(rule->AIRuleCurrentCooldown, 90.0f);
    world.StepSeconds(rule->AIRuleCurrentCooldown + 0.1f);
    controller->enableAI = true;
    EXPECT_EQ(Cast(), std::vector<std::string>{"Shot"});
    // The first cooldown may be as short as 0 s; the one started by this cast lies at 30 s or
    // more.
    EXPECT_GE(rule->AIRuleCurrentCooldown, 30.0f) << "later cooldowns start at the minimum";
}

TEST_F(AIRules, AFullTargeterLimitSkipsTheRuleUnlessBypassed) {
    auto* hero = Obj("Hero")->GetComponent<QOR_StateManager>();
    hero->TargeterLimitations.push_back({});
    // A maximum of zero makes the limit full from the start, without other characters having to
    // target the hero. It concerns the grunt because of the Enemy tag given to it below.
    hero->TargeterLimitations.back().maxNumberOfTargeters = 0;
    hero->TargeterLimitations.back().targeterTags = {"Enemy"};
    Obj("Grunt")->tag = "Enemy";
    auto rule = AddRule(1);
    rule->AITags = {"Player"};
    // The hero meets the rule's conditions; it is SetTarget that refuses. No cooldown is involved,
    // so the same rule can be tried again straight away.
    EXPECT_TRUE(Cast().empty());
    rule->bypassTargetLimitations = true;
    EXPECT_EQ(Cast(), std::vector<std::string>{"Shot"});
}

TEST_F(AIRules, TargetOfNearestWithNoHolderSkipsAndNoTargetCastsWithoutOne) {
    auto nearest = AddRule(1);
    nearest->updateTarget = true;
    nearest->AIAbilityTarget = QOR_Controller::AIRuleTarget::TargetOfNearest;
    nearest->AINearestTags = {"Player"};
    // The nearest entity with the tag is the hero, who holds no target, so there is none to pass
    // on and the rule is skipped.
    EXPECT_TRUE(Cast().empty());
    auto untargeted = AddRule(2);
    untargeted->castWithoutConditions = untargeted->activateWithoutTarget = true;
    // The first rule is still in the list and fails again, which leaves the turn to the untargeted
    // one.
    EXPECT_EQ(Cast(), std::vector<std::string>{"Kick"});
    EXPECT_EQ(controller->GetCurrentTarget(), nullptr);
}

TEST_F(AIRules, AComboRuleWalksTheChainAndCoolsDownOnlyAfterItsLastStep) {
    auto rule = AddRule(3);
    rule->AITags = {"Player"};
    rule->AIEnableRuleCooldown = true;
    // Any value other than zero avoids the first-consideration branch, which would use up the
    // first call just to start a cooldown.
    rule->AIRuleLastActivationTime = 0.01f;
    const float started = rule->AIRuleLastActivationTime;
    std::vector<std::string> steps;
    for (int step = 0; step < 3; ++step) {
        for (const std::string& name : Cast()) steps.push_back(name);
        if (step < 2) {
            // Exact equality is right here, since the field must not have been written at all.
            EXPECT_EQ(rule->AIRuleLastActivationTime, started) << "no cooldown after step " << step + 1;
        }
        // The step must have finished before the next call, or the handler would return without
        // casting.
        world.StepSeconds(0.6f);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Jab1", "Jab2", "Jab3"}));
    EXPECT_GT(rule->AIRuleLastActivationTime, started) << "the chain's end starts the cooldown";
}

}  // namespace
}  // namespace QORToolkit
