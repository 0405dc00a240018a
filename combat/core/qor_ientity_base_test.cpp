#include "combat/core/qor_ientity_base.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

constexpr const char* kScene = R"({"name": "Facade", "objects": [
  {"name": "Hero", "children": [
    {"name": "Combat", "components": [{"type": "QOR_Controller", "enableTagConversions": true,
        "tagConversions": [{"tagBefore": "Enemy", "tagAfter": "Ally"}]}]}]},
  {"name": "Villain", "components": [{"type": "QOR_StateManager", "QORTag": ["Boss", "Enemy"],
        "enableTagConversions": true, "tagConversions": [{"tagBefore": "Boss", "tagAfter": "Chief"}]}]},
  {"name": "Crate", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}
]})";

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    std::shared_ptr<QOR_IEntity> Entity(const char* path) {
        return QOR_Utilities::GetStaticQOREntity(world.Find(path));
    }

    engine::testing::World world;
};

// A stop request and its delayed undo, as the timed toggles use the guard: a step acts
// only when its request time is still the latest, and then records it.
bool GuardedStep(QOR_IEntity& entity, const std::string& key, float requestTime) {
    if (!entity.IsLatestFunctionRequestTime(key, requestTime)) return false;
    entity.AddToFunctionRequestTimeTracker(key, requestTime);
    return true;
}

TEST_F(FacadeTest, LatestRequestGuardLetsOnlyTheNewestRequestUndo) {
    auto villain = Entity("Villain");
    struct Step {
        const char* what;
        float requestTime;
        bool acts;
    };
    const Step steps[] = {
        {"request at 1.0", 1.0f, true},
        {"request at 2.0", 2.0f, true},
        {"undo of 1.0 at 3.0", 1.0f, false},
        {"undo of 2.0 at 4.0", 2.0f, true},
    };
    for (const Step& step : steps)
        EXPECT_EQ(GuardedStep(*villain, "StopMovement", step.requestTime), step.acts) << step.what;
}

TEST_F(FacadeTest, GuardTreatsEqualTimesAsLatestAndKeysApart) {
    auto villain = Entity("Villain");
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 0.0f)) << "no entry yet";
    villain->AddToFunctionRequestTimeTracker("ToggleIK", 5.0f);
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 5.0f));
    EXPECT_FALSE(villain->IsLatestFunctionRequestTime("ToggleIK", 4.9f));
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("toggleik", 0.0f)) << "keys are exact strings";
    villain->AddToFunctionRequestTimeTracker("ToggleIK", 1.0f);
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 1.0f)) << "an earlier time overwrites";
}

TEST_F(FacadeTest, GuardStaysWithTheObjectAcrossTheCacheFlush) {
    auto before = Entity("Villain");
    before->AddToFunctionRequestTimeTracker("StopMovement", 2.0f);
    engine::Time::maximumDeltaTime = 1000.0f;
    world.engine().Step(601.0f);
    auto after = Entity("Villain");
    ASSERT_NE(before, after) << "the flush builds a new facade";
    EXPECT_FALSE(after->IsLatestFunctionRequestTime("StopMovement", 1.0f)) << "an older undo is still skipped";
    after->AddToFunctionRequestTimeTracker("StopMovement", 3.0f);
    EXPECT_FALSE(before->IsLatestFunctionRequestTime("StopMovement", 2.0f)) << "the old facade sees the newer request";
}

TEST_F(FacadeTest, SetupFindsComponentsOnChildrenAndReSetupDropsRemovedOnes) {
    auto hero = Entity("Hero");
    EXPECT_TRUE(hero->HasQORController()) << "controller on a child object";
    EXPECT_FALSE(hero->HasQORStateManager());
    EXPECT_EQ(hero->gameObject(), world.Find("Hero"));
    EXPECT_EQ(hero->transform(), world.Find("Hero")->transform());

    auto villain = Entity("Villain");
    engine::Destroy(world.Find("Villain")->GetComponent<QOR_StateManager>());
    EXPECT_FALSE(villain->HasQORStateManager()) << "a component destroyed this frame counts as gone";
    world.StepFrames(1);
    villain->ReSetupEntity();
    EXPECT_FALSE(villain->HasQORStateManager());
    EXPECT_TRUE(villain->TagConversions().empty());
}

TEST_F(FacadeTest, ReSetupAfterRemovingTheRigidbodyFindsNone) {
    auto crate = Entity("Crate");
    ASSERT_NE(crate->rigidBody(), nullptr);
    EXPECT_NE(crate->collider(), nullptr);
    EXPECT_EQ(crate->capsuleCollider(), nullptr);
    engine::Destroy(world.Find("Crate")->GetComponent<engine::Rigidbody>());
    world.StepFrames(1);
    crate->ReSetupEntity();
    EXPECT_EQ(crate->rigidBody(), nullptr);
    EXPECT_NE(crate->collider(), nullptr);
}

TEST_F(FacadeTest, PresenceTestsNeedTheComponentEnabled) {
    auto hero = Entity("Hero");
    world.Find("Hero/Combat")->GetComponent<QOR_Controller>()->enabled = false;
    EXPECT_FALSE(hero->HasQORController());
    auto villain = Entity("Villain");
    world.Find("Villain")->GetComponent<QOR_StateManager>()->enabled = false;
    EXPECT_FALSE(villain->HasQORTag("Chief")) << "a disabled state manager holds no tags";
}

TEST_F(FacadeTest, TagConversionsComeFromEnabledComponentsOnly) {
    const auto heroConversions = Entity("Hero")->TagConversions();
    ASSERT_EQ(heroConversions.size(), 1u);
    EXPECT_EQ(heroConversions[0].tagAfter, "Ally");
    world.Find("Hero/Combat")->GetComponent<QOR_Controller>()->enableTagConversions = false;
    EXPECT_TRUE(Entity("Hero")->TagConversions().empty());
}

TEST_F(FacadeTest, HasQORTagReadsTagsThroughConversions) {
    auto villain = Entity("Villain");
    EXPECT_TRUE(villain->HasQORTag("Chief"));
    EXPECT_FALSE(villain->HasQORTag("Boss")) << "read under its converted name";
    EXPECT_TRUE(villain->HasQORTag(std::vector<std::string>{"Nobody", "Enemy"}));
    EXPECT_FALSE(villain->HasQORTag(std::vector<std::string>{}));
    EXPECT_FALSE(Entity("Crate")->HasQORTag("Enemy")) << "no state manager";
}

TEST_F(FacadeTest, ToggleAbilityActivationForwardsToTheController) {
    auto* controller = world.Find("Hero/Combat")->GetComponent<QOR_Controller>();
    Entity("Hero")->ToggleAbilityActivation(false);
    EXPECT_FALSE(controller->canActivateAbilities);
    Entity("Hero")->ToggleAbilityActivation(true);
    EXPECT_TRUE(controller->canActivateAbilities);
    Entity("Crate")->ToggleAbilityActivation(false);  // no controller: nothing happens
}

TEST_F(FacadeTest, ModifyGameSpeedRunsOnTheRoutineHost) {
    Entity("Crate")->ModifyGameSpeed(0.2f, 2.0f, 0.0f);
    EXPECT_EQ(engine::Time::timeScale, 0.2f);
    world.StepSeconds(2.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(FacadeTest, OutsideFrameworkOperationsLogAndReturnFixedValues) {
    auto crate = Entity("Crate");
    EXPECT_EQ(crate->GetCK2StatValue("health", CKStatType::Attribute), 1.0f);
    EXPECT_EQ(crate->GetCK2MaxAttributeValue("health"), 1.0f);
    EXPECT_EQ(crate->GetCKStatValue("health", CKStatType::Attribute), 0.0f);
    EXPECT_EQ(crate->GetCKMaxAttributeValue("health"), 0.0f);
    EXPECT_EQ(crate->GetExternalAIMaxHealth(), 0);
    EXPECT_EQ(crate->GetExternalAICurrentHealth(), 0);
    EXPECT_EQ(world.log().Count("Character Kit 2 Stats Integration is not correctly setup."), 2);
    EXPECT_EQ(world.log().Count("Character Kit Stats Integration is not correctly setup."), 2);
    EXPECT_EQ(world.log().Count("External AI Integration is not correctly setup."), 2);
}

}  // namespace
}  // namespace QORToolkit
