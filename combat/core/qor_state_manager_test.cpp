#include "combat/core/qor_state_manager.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_hit_stop_freezes.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

constexpr const char* kScene = R"({"name": "Arena", "objects": [
  {"name": "Pedestrian", "components": [{"type": "QOR_StateManager", "fullHealthOnEnable": false}]},
  {"name": "Hero", "components": [{"type": "QOR_StateManager", "OnTakeDamageUEvents": [
      {"target": {"ref": "Pedestrian"}, "component": "QOR_StateManager", "method": "AdjustHealthRegen", "arg": 1.5}]},
    {"type": "QOR_Controller"}],
   "children": [{"name": "Hero_QOR_TargetIndicator"}, {"name": "Hat"}]}
]})";

class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        pedestrian = world.Find("Pedestrian")->GetComponent<QOR_StateManager>();
        hero = world.Find("Hero")->GetComponent<QOR_StateManager>();
    }

    engine::testing::World world;
    QOR_StateManager* pedestrian = nullptr;
    QOR_StateManager* hero = nullptr;
};

TEST_F(StateManagerTest, StartsAtFiveHundredOfFiveHundred) {
    EXPECT_EQ(hero->currentHealth(), 500.0f);
    EXPECT_EQ(hero->currentMaxHealth(), 500.0f);
    EXPECT_EQ(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), hero->meEntity());
}

TEST_F(StateManagerTest, WritesAreUnclampedUntilTheNextTick) {
    struct Case {
        float written, regen, afterTick;
    };
    const Case cases[] = {{100, 0, 100}, {900, 0, 500}, {-30, 0, 0}, {496, 7, 500}, {0, 7, 0}, {200, 7, 207}};
    for (const Case& c : cases) {
        pedestrian->healthRegenPerSecond = c.regen;
        pedestrian->currentHealth(c.written);
        EXPECT_EQ(pedestrian->currentHealth(), c.written) << "a write is kept as it is";
        world.StepSeconds(1.0f);
        EXPECT_EQ(pedestrian->currentHealth(), c.afterTick) << "written " << c.written << ", regen " << c.regen;
    }
}

TEST_F(StateManagerTest, TickSetsZeroWithoutAMaximum) {
    pedestrian->maxHealth = 0.0f;
    pedestrian->healthRegenPerSecond = 5.0f;
    pedestrian->currentHealth(50.0f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(pedestrian->currentHealth(), 0.0f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(pedestrian->currentHealth(), 0.0f);
}

TEST_F(StateManagerTest, EnablingRevivesADeadEntity) {
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    controller->canActivateAbilities = false;
    hero->ignoreAbilityCollision = true;
    hero->entityZeroHealthReached = true;
    hero->currentHealth(-20.0f);
    hero->enabled = false;
    hero->enabled = true;
    EXPECT_FALSE(hero->entityZeroHealthReached);
    EXPECT_FALSE(hero->ignoreAbilityCollision);
    EXPECT_TRUE(controller->canActivateAbilities);
    EXPECT_EQ(hero->currentHealth(), 500.0f) << "comes back with full health";
}

TEST_F(StateManagerTest, RegenerationTicksOncePerSecondHoweverOftenReEnabled) {
    world.StepSeconds(0.2f);
    engine::GameObject* object = pedestrian->gameObject();
    for (int i = 0; i < 3; ++i) {
        object->SetActive(false);
        object->SetActive(true);
        pedestrian->enabled = false;
        pedestrian->enabled = true;
    }
    pedestrian->healthRegenPerSecond = 1.0f;
    pedestrian->currentHealth(100.0f);
    world.StepSeconds(0.9f);
    EXPECT_EQ(pedestrian->currentHealth(), 100.0f);
    world.StepSeconds(2.1f);
    EXPECT_EQ(pedestrian->currentHealth(), 103.0f);
}

TEST_F(StateManagerTest, EnablingRestoresFullHealthWhenSetTo) {
    hero->currentHealth(40.0f);
    pedestrian->currentHealth(40.0f);
    engine::GameObject* object = hero->gameObject();
    object->SetActive(false);
    object->SetActive(true);
    pedestrian->enabled = false;
    pedestrian->enabled = true;
    EXPECT_EQ(hero->currentHealth(), 500.0f);
    EXPECT_EQ(pedestrian->currentHealth(), 40.0f);
}

TEST_F(StateManagerTest, ReloadKeepsHealthAndOneTick) {
    hero->healthRegenPerSecond = 2.0f;
    hero->currentHealth(40.0f);
    hero->Reload();
    hero->Reload();
    EXPECT_EQ(hero->currentHealth(), 40.0f);
    world.StepSeconds(1.05f);
    EXPECT_EQ(hero->currentHealth(), 42.0f);
}

TEST_F(StateManagerTest, HealthAdjustments) {
    hero->AdjustMaxHealth(100.0f, false);
    EXPECT_EQ(hero->currentMaxHealth(), 600.0f);
    EXPECT_EQ(hero->currentHealth(), 500.0f);
    hero->AdjustMaxHealth(-50.0f, true);
    EXPECT_EQ(hero->currentHealth(), 550.0f);
    hero->AdjustHealth(-600.0f);
    EXPECT_EQ(hero->currentHealth(), -50.0f);
    hero->RestoreHealth();
    EXPECT_EQ(hero->currentHealth(), 550.0f);

    hero->healthRegenPerSecond = 4.0f;
    hero->AdjustHealthRegen(-10.0f);
    EXPECT_EQ(hero->healthRegenPerSecond, 0.0f);
    hero->AdjustHealthRegen(3.0f);
    EXPECT_EQ(hero->healthRegenPerSecond, 3.0f);
}

TEST_F(StateManagerTest, GameDamageOperations) {
    int notified = 0;
    hero->onTakeDamage.Subscribe([&notified] { ++notified; });
    hero->currentHealth(100.0f);
    hero->TakeDamge(25);
    EXPECT_EQ(hero->currentHealth(), 75.0f);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(pedestrian->healthRegenPerSecond, 1.5f) << "the scene-wired reaction ran";
    hero->currentHealth(100.0f);
    hero->MakePlayerAgainInputWorking();
    EXPECT_EQ(hero->currentHealth(), 98.0f);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(pedestrian->healthRegenPerSecond, 1.5f);
}

TEST_F(StateManagerTest, HealthAboveZeroRevivesTheEntityButNotWhilePaused) {
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    controller->canActivateAbilities = false;
    hero->ignoreAbilityCollision = true;
    hero->entityZeroHealthReached = true;
    engine::Time::timeScale = 0.0f;
    world.StepFrames(3);
    EXPECT_TRUE(hero->entityZeroHealthReached) << "the per-frame pass skips a paused game";
    engine::Time::timeScale = 1.0f;
    world.StepFrames(1);
    EXPECT_FALSE(hero->entityZeroHealthReached);
    EXPECT_FALSE(hero->ignoreAbilityCollision);
    EXPECT_TRUE(controller->canActivateAbilities);
}

TEST_F(StateManagerTest, OutsideFrameworkHealthGoesThroughTheFacade) {
    pedestrian->healthIntergrationType = QORIntegrationType::CharacterKit2;
    EXPECT_EQ(pedestrian->currentHealth(), 1.0f);
    pedestrian->currentHealth(30.0f);
    pedestrian->healthIntergrationType = QORIntegrationType::ExternalAI;
    EXPECT_EQ(pedestrian->currentMaxHealth(), 0.0f);
    EXPECT_EQ(pedestrian->healthQOR, 500.0f) << "the own field is untouched";
    EXPECT_TRUE(world.log().Contains("Character Kit Stats Integration is not correctly setup."));
    EXPECT_TRUE(world.log().Contains("External AI Integration is not correctly setup."));
}

TEST_F(StateManagerTest, MovementAndGravityNotifications) {
    std::string heard;
    hero->onDisableMovement.Subscribe([&] { heard += "stop "; });
    hero->onEnableMovement.Subscribe([&] { heard += "move "; });
    hero->onDisableGravity.Subscribe([&] { heard += "float "; });
    hero->onEnableGravity.Subscribe([&] { heard += "fall "; });
    hero->RaiseDisableMovementEvent();
    hero->RaiseEnableMovementEvent();
    hero->RaiseDisableGravityEvent();
    hero->RaiseEnableGravityEvent();
    pedestrian->RaiseDisableMovementEvent();  // nobody listens: nothing happens
    EXPECT_EQ(heard, "stop move float fall ");
}

TEST_F(StateManagerTest, DisablingParksTargetIndicatorsInThePool) {
    const engine::Ref<engine::GameObject> indicator = world.Find("Hero/Hero_QOR_TargetIndicator");
    hero->enabled = false;
    EXPECT_EQ(indicator->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_NE(world.Find("Hero/Hat"), nullptr) << "other children stay";
}

TEST_F(StateManagerTest, DeactivatingTheEntityParksItsIndicatorsToo) {
    const engine::Ref<engine::GameObject> indicator = world.Find("Hero/Hero_QOR_TargetIndicator");
    engine::GameObject* object = hero->gameObject();
    object->SetActive(false);
    EXPECT_EQ(indicator->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_FALSE(indicator->activeSelf());
    object->SetActive(true);
    EXPECT_FALSE(indicator->activeInHierarchy());
    world.StepFrames(2);
}

TEST_F(StateManagerTest, DestroyingAnEntityDestroysItsIndicatorsWithIt) {
    const engine::Ref<engine::GameObject> indicator = world.Find("Hero/Hero_QOR_TargetIndicator");
    engine::Destroy(world.Find("Hero"));
    world.StepFrames(1);
    EXPECT_FALSE(indicator);
}

// ---------------------------------------------------------------- death

constexpr const char* kBattle = R"({"name": "Battle", "objects": [
  {"name": "Enemy", "components": [{"type": "QOR_StateManager", "swapModelOnZeroHealth": true,
      "swapModelToDisable": {"refName": "Body"}, "swapModelToEnable": {"refName": "Wreck"}},
    {"type": "QOR_Controller"}],
   "children": [{"name": "Body"}, {"name": "Wreck", "active": false}]},
  {"name": "TrafficCar", "components": [{"type": "QOR_StateManager", "isITSCar": true}]}
]})";

class EntityDeath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kBattle));
        enemy = world.Find("Enemy")->GetComponent<QOR_StateManager>();
        car = world.Find("TrafficCar")->GetComponent<QOR_StateManager>();
        controller = world.Find("Enemy")->GetComponent<QOR_Controller>();
        enemy->onPlayerDeath.Subscribe([this] { ++enemyDeaths; });
        car->onPlayerDeath.Subscribe([this] { ++carDeaths; });
    }

    engine::testing::World world;
    QOR_StateManager* enemy = nullptr;
    QOR_StateManager* car = nullptr;
    QOR_Controller* controller = nullptr;
    int enemyDeaths = 0;
    int carDeaths = 0;
};

TEST_F(EntityDeath, AnEnemyDiesOnceAndIsDisabledAfterTheDelay) {
    enemy->currentHealth(0.0f);
    world.StepFrames(1);
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_TRUE(enemy->entityZeroHealthReached);
    EXPECT_FALSE(controller->canActivateAbilities);
    EXPECT_TRUE(enemy->ignoreAbilityCollision) << "ability objects pass through the corpse";
    EXPECT_FALSE(enemy->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->transform()->Find("Wreck")->gameObject()->activeSelf()) << "the models are swapped";
    world.StepSeconds(1.4f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemyDeaths, 1) << "notifications once per enabling";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());

    enemy->gameObject()->SetActive(true);
    EXPECT_EQ(enemy->currentHealth(), 500.0f) << "re-enabling restores full health";
    EXPECT_FALSE(enemy->entityZeroHealthReached);
    EXPECT_TRUE(controller->canActivateAbilities);
    enemy->currentHealth(-5.0f);
    world.StepFrames(1);
    EXPECT_EQ(enemyDeaths, 2) << "armed again by the enabling";
}

TEST_F(EntityDeath, ADeadTrafficCarStaysAndStartsNoRoutinesFrameAfterFrame) {
    car->currentHealth(-5.0f);
    world.StepFrames(2);
    const std::size_t routines = world.engine().routines().count();
    world.StepSeconds(5.0f);
    EXPECT_TRUE(car->gameObject()->activeSelf()) << "a traffic car is not disabled";
    EXPECT_TRUE(car->entityZeroHealthReached);
    EXPECT_EQ(car->currentHealth(), 0.0f) << "the regeneration tick brings it to exactly 0";
    EXPECT_LE(world.engine().routines().count(), routines) << "no new routine while it stays dead";
    EXPECT_EQ(carDeaths, 1);
}

TEST_F(EntityDeath, HealingAboveZeroRevivesWithoutRearmingTheNotifications) {
    car->currentHealth(0.0f);
    world.StepFrames(1);
    car->currentHealth(50.0f);
    world.StepFrames(1);
    EXPECT_FALSE(car->entityZeroHealthReached);
    EXPECT_FALSE(car->ignoreAbilityCollision);
    car->currentHealth(0.0f);
    world.StepFrames(1);
    EXPECT_TRUE(car->entityZeroHealthReached) << "dies again";
    EXPECT_EQ(carDeaths, 1) << "no second notification before re-enabling";
}

TEST_F(EntityDeath, OverlappingHitStopsRestoreTheBaseSpeedWhenTheLastEnds) {
    auto* animator = world.Find("Enemy")->AddComponent<engine::Animator>();
    animator->speed = 0.8f;
    const EntityPtr entity = QOR_IEntity::Create(world.Find("Enemy"), false);
    QOR_HitStopFreezes::Freeze(*entity);
    world.StepFrames(1);
    QOR_HitStopFreezes::Freeze(*entity);
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_EQ(QOR_HitStopFreezes::Count(*entity), 2);
    QOR_HitStopFreezes::Release(*entity);
    EXPECT_EQ(animator->speed, 0.0f) << "still held by the second hit stop";
    world.StepFrames(1);
    QOR_HitStopFreezes::Release(*entity);
    EXPECT_EQ(animator->speed, 0.8f) << "the speed from before the first freeze";
    EXPECT_EQ(QOR_HitStopFreezes::Count(*entity), 0);
}

}  // namespace
}  // namespace QORToolkit
