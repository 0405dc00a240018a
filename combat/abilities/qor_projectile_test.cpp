#include "combat/abilities/qor_projectile.h"

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile_travel.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A hero facing a dummy 6 units ahead. Each bolt flies at 10 units a second and takes 25
// health, however soon the last one did; Bolt launches a second one 0.5 s after the first, Spark only one.
constexpr const char* kRange = R"({"name": "Range", "objects": [
  {"name": "Hero", "components": [
    {"type": "QOR_Controller", "enableDiagnosticLogging": true, "Abilities": [
      {"name": "Bolt", "abilityID": 1, "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 3,
       "additionalStartingPositions": [{"startingDelay": 0.5}],
       "effects": [{"effectName": "AdjustHealth", "potency": -25, "allowDuplicateEffectActivation": true}]},
      {"name": "Spark", "abilityID": 2, "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 3,
       "effects": [{"effectName": "AdjustHealth", "potency": -25, "allowDuplicateEffectActivation": true}]}]},
    {"type": "QOR_StateManager"}]},
  {"name": "Dummy", "transform": {"position": [0, 0, 6]}, "components": [
    {"type": "BoxCollider"}, {"type": "QOR_StateManager", "maxHealth": 50, "healthQOR": 50}]}
]})";

class ProjectileRange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kRange));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        dummy = world.Find("Dummy")->GetComponent<QOR_StateManager>();
        dummy->onPlayerDeath.Subscribe([this] { ++deaths; });
    }

    AbilityPtr Cast(int Index) {
        AbilityPtr ability = controller->Abilities.at(static_cast<std::size_t>(Index));
        EXPECT_TRUE(ability->Activate(hero, true, false, false, false));
        world.StepFrames(1);
        return ability;
    }

    static int Active(const QOR_Ability& Ability) {
        int count = 0;
        for (const auto& obj : Ability.AbilityPool()) count += obj && obj->activeInHierarchy();
        return count;
    }

    engine::testing::World world;
    EntityPtr hero;
    QOR_Controller* controller = nullptr;
    QOR_StateManager* dummy = nullptr;
    int deaths = 0;
};

TEST_F(ProjectileRange, BoltsFlyHitTakeTheirPotencyKillOnceAndReturnToThePool) {
    const AbilityPtr bolt = Cast(0);
    ASSERT_EQ(bolt->AbilityPool().size(), 1u);
    engine::GameObject* first = bolt->AbilityPool().front().get();
    EXPECT_EQ(first->name, "QOR*_Bolt");
    EXPECT_TRUE(first->activeInHierarchy());
    world.StepSeconds(0.4f);
    EXPECT_EQ(dummy->currentHealth(), 50.0f) << "still in flight";
    world.StepSeconds(0.3f);
    EXPECT_EQ(dummy->currentHealth(), 25.0f) << "the first bolt arrived after about 0.55 s";
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_EQ(Active(*bolt), 1) << "the second bolt is on its way";

    world.StepSeconds(0.5f);
    EXPECT_EQ(dummy->currentHealth(), 0.0f);
    EXPECT_TRUE(dummy->entityZeroHealthReached);
    EXPECT_EQ(Active(*bolt), 0);

    const AbilityPtr spark = Cast(1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dummy->currentHealth(), 0.0f) << "the dead ignore ability collisions";
}

}  // namespace
}  // namespace QORToolkit
