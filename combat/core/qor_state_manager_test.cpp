/*
 * Drives QOR_StateManager through small worlds loaded from JSON scenes and checks health, death
 * and revival, and the intake and removal of effects. Three fixtures load a scene each and hold
 * raw component pointers into the world they own. A test sets fields or calls methods, steps
 * simulated time, then reads the component again. The stepping matters, because clamping waits for
 * the one-second regeneration tick, death and revival by health for the per-frame pass, and
 * effects for routines that run on later frames. Some state is static, such as the entity cache,
 * the time scale and the projectile contact hook, so it is not tied to one fixture object.
 */
#include "combat/core/qor_state_manager.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_hit_stop_freezes.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "combat/core/qor_utilities_state.h"
#include "engine/animation/animator.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/physics/box_collider.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

// The two entities differ on purpose. Pedestrian turns fullHealthOnEnable off, so low health
// survives a re-enabling, while Hero keeps the default and is refilled. Hero's damage event is
// wired in data to Pedestrian, adding 1.5 to its regeneration, and Hat is the control child that
// must not be taken for a target indicator.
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
        // A fatal failure here leaves SetUp and makes GoogleTest skip the test body, so the
        // pointers below are not followed when the scene did not load.
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        pedestrian = world.Find("Pedestrian")->GetComponent<QOR_StateManager>();
        hero = world.Find("Hero")->GetComponent<QOR_StateManager>();
    }

    // Owns the objects behind the two pointers. GoogleTest builds a new fixture for each test, so
    // health and flags changed in one test do not reach the next.
    engine::testing::World world;
    QOR_StateManager* pedestrian = nullptr;
    QOR_StateManager* hero = nullptr;
};

TEST_F(StateManagerTest, StartsAtFiveHundredOfFiveHundred) {
    EXPECT_EQ(hero->currentHealth(), 500.0f);
    EXPECT_EQ(hero->currentMaxHealth(), 500.0f);
    // The static lookup and the component must hand out the same facade object, not two that wrap
    // the same entity.
    EXPECT_EQ(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), hero->meEntity());
}

// A setter stores the raw number, and the next tick adds regeneration and clamps to 0 through the
// maximum. Thus 496 with regeneration 7 makes 503 and ends at 500, while 0 with 7 stays 0 because
// regeneration does not bring back an entity without health.
TEST_F(StateManagerTest, WritesAreUnclampedUntilTheNextTick) {
    struct Case {
        float written, regen, afterTick;
    };
    const Case cases[] = {{100, 0, 100}, {900, 0, 500}, {-30, 0, 0}, {496, 7, 500}, {0, 7, 0}, {200, 7, 207}};
    for (const Case& c : cases) {
        pedestrian->healthRegenPerSecond = c.regen;
        pedestrian->currentHealth(c.written);
        EXPECT_EQ(pedestrian->currentHealth(), c.written) << "a write is kept as it is";
        // One second holds exactly one tick, so each row sees a single addition: 200 becomes 207,
        // not 214.
        world.StepSeconds(1.0f);
        EXPECT_EQ(pedestrian->currentHealth(), c.afterTick) << "written " << c.written << ", regen " << c.regen;
    }
}

TEST_F(StateManagerTest, TickSetsZeroWithoutAMaximum) {
    // With a maximum of 0 the range shrinks to a single value, so 50 plus 5 still ends at 0. The
    // second tick shows that regeneration does not lift it again.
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
    // Health below zero together with the death flags gives a fully dead entity. No frame is
    // stepped between here and the checks, so the revival must happen in the enabling itself and
    // not in the per-frame pass.
    hero->currentHealth(-20.0f);
    hero->enabled = false;
    hero->enabled = true;
    EXPECT_FALSE(hero->entityZeroHealthReached);
    EXPECT_FALSE(hero->ignoreAbilityCollision);
    EXPECT_TRUE(controller->canActivateAbilities);
    EXPECT_EQ(hero->currentHealth(), 500.0f) << "comes back with full health";
}

// Guards against each enabling starting a further repeating tick beside the old one, which would
// multiply the regeneration.
TEST_F(StateManagerTest, RegenerationTicksOncePerSecondHoweverOftenReEnabled) {
    // Moves off the tick's starting point, so that a tick still counted from the scene load could
    // be told from one restarted by the enabling.
    world.StepSeconds(0.2f);
    engine::GameObject* object = pedestrian->gameObject();
    for (int i = 0; i < 3; ++i) {
        // Both ways of switching off are cycled, the whole object and the component alone, since
        // either could leave a tick running.
        object->SetActive(false);
        object->SetActive(true);
        pedestrian->enabled = false;
        pedestrian->enabled = true;
    }
    pedestrian->healthRegenPerSecond = 1.0f;
    pedestrian->currentHealth(100.0f);
    // A tick counted from the scene load would come 0.8 s from here and give 101. Health still at
    // 100 shows that the second is counted from the last enabling.
    world.StepSeconds(0.9f);
    EXPECT_EQ(pedestrian->currentHealth(), 100.0f);
    // This completes 3.0 s since the last enabling, so three ticks of 1 give 103. Extra ticks left
    // over from the loop would give more.
    world.StepSeconds(2.1f);
    EXPECT_EQ(pedestrian->currentHealth(), 103.0f);
}

// Hero is cycled through its object and Pedestrian through its component. Only Hero has
// fullHealthOnEnable on, so 40 becomes 500 for one and stays 40 for the other.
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
    // Reloading twice must neither refill health nor add ticks. After 1.05 s a single tick gives
    // 40 + 2 = 42, whereas one leftover tick would already give 44.
    hero->Reload();
    hero->Reload();
    EXPECT_EQ(hero->currentHealth(), 40.0f);
    world.StepSeconds(1.05f);
    EXPECT_EQ(hero->currentHealth(), 42.0f);
}

TEST_F(StateManagerTest, HealthAdjustments) {
    // With false only the maximum moves, so health stays at 500 below the new 600.
    hero->AdjustMaxHealth(100.0f, false);
    EXPECT_EQ(hero->currentMaxHealth(), 600.0f);
    EXPECT_EQ(hero->currentHealth(), 500.0f);
    // With true health is set to the new maximum, not shifted by the same amount: 600 - 50 = 550,
    // and health rises from 500 to 550 although the change is negative.
    hero->AdjustMaxHealth(-50.0f, true);
    EXPECT_EQ(hero->currentHealth(), 550.0f);
    // Like a direct write, an adjustment is not clamped at once: 550 - 600 reads as -50.
    // RestoreHealth then goes to the current maximum of 550, not the initial 500.
    hero->AdjustHealth(-600.0f);
    EXPECT_EQ(hero->currentHealth(), -50.0f);
    hero->RestoreHealth();
    EXPECT_EQ(hero->currentHealth(), 550.0f);

    hero->healthRegenPerSecond = 4.0f;
    // Regeneration is floored at 0 as it is adjusted, since 4 - 10 would be -6. The next +3
    // therefore starts from 0 and gives 3, not -3.
    hero->AdjustHealthRegen(-10.0f);
    EXPECT_EQ(hero->healthRegenPerSecond, 0.0f);
    hero->AdjustHealthRegen(3.0f);
    EXPECT_EQ(hero->healthRegenPerSecond, 3.0f);
}

TEST_F(StateManagerTest, GameDamageOperations) {
    int notified = 0;
    // Counts the notifications raised in code. The reaction wired in the scene is seen separately,
    // through Pedestrian's regeneration.
    hero->onTakeDamage.Subscribe([&notified] { ++notified; });
    hero->currentHealth(100.0f);
    hero->TakeDamge(25);
    EXPECT_EQ(hero->currentHealth(), 75.0f);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(pedestrian->healthRegenPerSecond, 1.5f) << "the scene-wired reaction ran";
    hero->currentHealth(100.0f);
    // This call takes 2 health but raises neither the code notification nor the scene event, so
    // the counter stays at 1 and Pedestrian's regeneration at 1.5.
    hero->MakePlayerAgainInputWorking();
    EXPECT_EQ(hero->currentHealth(), 98.0f);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(pedestrian->healthRegenPerSecond, 1.5f);
}

// The death flags are set by hand while health is still 500. The per-frame pass sees health above
// zero and clears them, without any disabling or enabling.
TEST_F(StateManagerTest, HealthAboveZeroRevivesTheEntityButNotWhilePaused) {
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    controller->canActivateAbilities = false;
    hero->ignoreAbilityCollision = true;
    hero->entityZeroHealthReached = true;
    // The time scale is a static value, so it has to go back to 1 before the second half can see
    // the pass run.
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
    // Under another integration type the accessors no longer use healthQOR. Without a set-up
    // framework, reading health gives 1 and reading the maximum gives 0, each with a log message
    // naming the integration.
    pedestrian->healthIntergrationType = QORIntegrationType::CharacterKit2;
    EXPECT_EQ(pedestrian->currentHealth(), 1.0f);
    // This write must go to the facade as well. If it reached the own field, healthQOR would read
    // 30 below.
    pedestrian->currentHealth(30.0f);
    pedestrian->healthIntergrationType = QORIntegrationType::ExternalAI;
    EXPECT_EQ(pedestrian->currentMaxHealth(), 0.0f);
    EXPECT_EQ(pedestrian->healthQOR, 500.0f) << "the own field is untouched";
    EXPECT_TRUE(world.log().Contains("Character Kit Stats Integration is not correctly setup."));
    EXPECT_TRUE(world.log().Contains("External AI Integration is not correctly setup."));
}

// Looking the facade up registers it in the entity cache, whose order searches follow; the
// facade is dropped and the cache emptied to see whether a reading fetches it again.
TEST_F(StateManagerTest, OwnHealthNeverLooksTheFacadeUp) {
    QOR_EntityCache& cache = QOR_Utilities::State().StaticQOREntities;
    const auto cached = [&] { return cache.Contains(*world.Find("Pedestrian")); };
    // Both steps are needed: a kept facade would make a new lookup unnecessary, and an uncleared
    // cache would still hold the entry from before.
    pedestrian->meEntity(nullptr);
    cache.Clear();
    // Covers reading and writing of both health and maximum, since a lookup in any one of the four
    // would put the entity back in the cache.
    pedestrian->currentMaxHealth(pedestrian->currentMaxHealth() + 10.0f);
    pedestrian->currentHealth(pedestrian->currentHealth() + 1.0f);
    EXPECT_FALSE(cached());
    // The counter-check: with an outside framework a single read does fetch the facade, which
    // proves that the cache probe can notice a lookup.
    pedestrian->healthIntergrationType = QORIntegrationType::CharacterKit;
    pedestrian->currentHealth();
    EXPECT_TRUE(cached());
}

TEST_F(StateManagerTest, MovementAndGravityNotifications) {
    // Joining the words in one string checks both that each method raises its own event and that
    // the events come in the order of the calls.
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
    // Looked up before the disabling, because the path under Hero no longer leads to the indicator
    // once it has moved to the pool.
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
    // Reactivating Hero does not bring the indicator back, since it now hangs under the pool and
    // is itself inactive.
    EXPECT_FALSE(indicator->activeInHierarchy());
    // Lets work put off by the switch off and on run through as well.
    world.StepFrames(2);
}

TEST_F(StateManagerTest, DestroyingAnEntityDestroysItsIndicatorsWithIt) {
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    // Destruction must take the indicator along and not park it in the pool, where it would
    // outlive its entity.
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

// Pairs an entity that swaps models and is disabled after dying with a traffic car that stays
// active when dead. The death counters are subscribed in SetUp, before any frame is stepped, so
// they cover the first death too.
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
    // Exactly 0 already counts as dead. The write alone changes nothing else; the next frame's
    // pass notices it and does everything checked below.
    enemy->currentHealth(0.0f);
    world.StepFrames(1);
    EXPECT_EQ(enemyDeaths, 1);
    EXPECT_TRUE(enemy->entityZeroHealthReached);
    EXPECT_FALSE(controller->canActivateAbilities);
    EXPECT_TRUE(enemy->ignoreAbilityCollision) << "ability objects pass through the corpse";
    EXPECT_FALSE(enemy->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->transform()->Find("Wreck")->gameObject()->activeSelf()) << "the models are swapped";
    // The two steps bracket the delay: still active about 1.4 s after the death, inactive at about
    // 1.6 s.
    world.StepSeconds(1.4f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemyDeaths, 1) << "notifications once per enabling";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());

    // The disabled object is brought back by hand. Enabling refills health, clears the death state
    // and arms the notification again, so the second death raises the counter to 2.
    enemy->gameObject()->SetActive(true);
    EXPECT_EQ(enemy->currentHealth(), 500.0f) << "re-enabling restores full health";
    EXPECT_FALSE(enemy->entityZeroHealthReached);
    EXPECT_TRUE(controller->canActivateAbilities);
    enemy->currentHealth(-5.0f);
    world.StepFrames(1);
    EXPECT_EQ(enemyDeaths, 2) << "armed again by the enabling";
}

// Each frame at 0 health holds the corpse again, so it never gets its movement back while
// dead; the holds overlap by half a second only, so the routines do not pile up.
TEST_F(EntityDeath, ADeadTrafficCarStaysHeldWithoutPilingUpRoutines) {
    int released = 0;
    car->onEnableMovement.Subscribe([&] { ++released; });
    car->currentHealth(-5.0f);
    world.StepSeconds(1.0f);
    // Sampled after a second of being dead, when overlapping holds are already running. Four more
    // seconds may add one routine at most, where a hold started per frame and never ended would
    // add hundreds.
    const std::size_t routines = world.engine().routines().count();
    world.StepSeconds(4.0f);
    EXPECT_TRUE(car->gameObject()->activeSelf()) << "a traffic car is not disabled";
    EXPECT_TRUE(car->entityZeroHealthReached);
    EXPECT_EQ(car->currentHealth(), 0.0f) << "the regeneration tick brings it to exactly 0";
    EXPECT_EQ(released, 0) << "still held after the first 0.5 s hold";
    EXPECT_LE(world.engine().routines().count(), routines + 1);
    EXPECT_EQ(carDeaths, 1);
    car->currentHealth(50.0f);
    // Longer than the 0.5 s hold, so the last one runs out. One release for the many holds shows
    // that only the final hold gives movement back.
    world.StepSeconds(0.6f);
    EXPECT_EQ(released, 1) << "revived, the last hold lets go";
}

// Revival by healing and revival by enabling differ: healing clears the death flags, but the
// notification stays spent until the next enabling. The second death therefore sets the flags and
// leaves the counter at 1.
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
    // At this second freeze the animator already stands at 0. Storing that as the base speed would
    // leave it stuck after the last release, so the 0.8 from the first freeze has to be kept.
    QOR_HitStopFreezes::Freeze(*entity);
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_EQ(QOR_HitStopFreezes::Count(*entity), 2);
    // Freezes are counted per entity: this release takes the count from 2 to 1 and the speed stays
    // 0, and only the step to 0 restores 0.8.
    QOR_HitStopFreezes::Release(*entity);
    EXPECT_EQ(animator->speed, 0.0f) << "still held by the second hit stop";
    world.StepFrames(1);
    QOR_HitStopFreezes::Release(*entity);
    EXPECT_EQ(animator->speed, 0.8f) << "the speed from before the first freeze";
    EXPECT_EQ(QOR_HitStopFreezes::Count(*entity), 0);
}

// ---------------------------------------------------------------- effect intake and active effects

constexpr const char* kIntakeScene = R"({"name": "Intake", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Rival", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Villain", "components": [{"type": "QOR_StateManager", "effectLogGUIText": {"refName": "Log"},
      "effectLogMaxLines": 20}]},
  {"name": "Log", "components": [{"type": "Text"}]}
]})";

// Villain takes the hits and writes the effect log, while Hero and Rival serve as originators.
// Entities are held as facades because the intake is called on them; the component pointer is
// there to inspect the outcome.
class EffectIntake : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kIntakeScene));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        rival = QOR_Utilities::GetStaticQOREntity(world.Find("Rival"));
        villain = QOR_Utilities::GetStaticQOREntity(world.Find("Villain"));
        sm = world.Find("Villain")->GetComponent<QOR_StateManager>();
    }

    // The ability's effect list as authored in data.
    static EffectList Effects(const std::string& Json) {
        EffectList effects;
        for (const auto& item : engine::json::parse(Json)) {
            auto effect = std::make_shared<Effect>();
            // Set before the overwrite, which changes only the fields named in the JSON, so an
            // effect stops movement only if its data asks for it.
            effect->hitStopsMovement = false;
            engine::Json::FromJsonOverwrite(item, *effect);
            effects.push_back(effect);
        }
        return effects;
    }

    // The hit; an effect without delay takes hold on the next frame, after its wait of 0.
    void Hit(const EffectList& effects, const EntityPtr& originator, AbilityType type = AbilityType::Projectile,
             const char* ability = "Fireball") {
        // The ability name is passed on because it is part of what makes two effects duplicates,
        // and the originator may be null. The object hit is Villain's own, which has to be active
        // for the hit to land.
        villain->AddEffectsToEntity(ability, effects, originator, type, false, nullptr, world.Find("Villain"),
                                    engine::Vector3(0.0f), false, 0.0f, nullptr, "", false, false, false, 0.0f, 0.0f,
                                    0.0f, nullptr);
        world.StepFrames(1);
    }

    // Seconds from now until `count` effects are active, stepping frame by frame.
    float SecondsUntilActive(int count) {
        const float start = engine::Time::time;
        // The limit of 600 frames makes an effect that never takes hold fail the caller's time
        // check instead of looping forever.
        for (int frame = 0; frame < 600 && ActiveCount() < count; ++frame) world.StepFrames(1);
        return engine::Time::time - start;
    }

    // ActiveEffects keeps one entry per originator with a list of effects in each, so its own size
    // would count originators, not effects.
    int ActiveCount() const {
        int count = 0;
        for (const auto& entry : sm->ActiveEffects) count += static_cast<int>(entry.effects.size());
        return count;
    }
    std::string LogText() { return world.Find("Log")->GetComponent<engine::Text>()->text; }

    engine::testing::World world;
    EntityPtr hero, rival, villain;
    QOR_StateManager* sm = nullptr;
};

TEST_F(EffectIntake, DamageOverTimeFromDataLowersHealthOnTimeAndEnds) {
    Hit(Effects(R"([{"effectName": "AdjustHealth", "potency": -10, "repeatEffect": true, "repeatDuration": 4,
        "repeatInterval": 1, "effectDuration": 4.5, "effectLogText": "#Target# burns for #Potency#",
        "removeEffectLogText": "#Target# stops burning"}])"),
        hero);
    // The effect applies once on taking hold and then after 1, 2, 3 and 4 s: five times -10 takes
    // 500 to 450. The last pass of the loop steps on to about 5 s, past the duration of 4.5.
    const float expected[] = {490, 480, 470, 460, 450};
    for (float health : expected) {
        EXPECT_EQ(sm->currentHealth(), health);
        world.StepSeconds(1.0f);
    }
    EXPECT_EQ(ActiveCount(), 0) << "removed once its 4.5 s are over";
    world.StepSeconds(2.0f);
    EXPECT_EQ(sm->currentHealth(), 450) << "no pass after the removal";
    EXPECT_TRUE(sm->ActiveEffects.empty()) << "the empty originator list is dropped";
    // The log shows the potency without its sign, 10 for -10, and position 0 means this is the
    // first line of the text.
    EXPECT_EQ(LogText().find("Villain burns for 10\n"), 0u);
    EXPECT_NE(LogText().find("Villain stops burning\n"), std::string::npos);
}

TEST_F(EffectIntake, ProtectionPreventSwitchesAndAnInactiveObjectRefuseTheHit) {
    struct Case {
        bool protection, preventMelee, preventProjectile;
        AbilityType type;
        bool lands;
    };
    // Ray casts share the projectile switch and are not touched by the melee one, while
    // effectProtection refuses a hit with both switches off.
    const Case cases[] = {
        {true, false, false, AbilityType::Melee, false},      {false, false, true, AbilityType::Melee, true},
        {false, false, true, AbilityType::Projectile, false}, {false, false, true, AbilityType::RayCast, false},
        {false, true, false, AbilityType::Melee, false},      {false, true, false, AbilityType::RayCast, true},
    };
    for (const Case& c : cases) {
        // Health is reset per row, and the effect allows duplicates so that the second row meant
        // to land cannot be refused as a repeat of the first.
        sm->healthQOR = 500;
        sm->effectProtection = c.protection;
        sm->preventMeleeEffects = c.preventMelee;
        sm->preventProjectileAndRayCastEffects = c.preventProjectile;
        Hit(Effects(R"([{"effectName": "AdjustHealth", "potency": -10, "allowDuplicateEffectActivation": true}])"),
            hero, c.type);
        EXPECT_EQ(sm->currentHealth(), c.lands ? 490 : 500) << static_cast<int>(c.type) << " " << c.protection;
    }
    sm->preventProjectileAndRayCastEffects = false;
    // Hero's object merely plays the object that was hit. Villain itself stays active and a
    // projectile is not blocked, so the refusal can come only from the inactive object.
    engine::GameObject* shield = world.Find("Hero");
    shield->SetActive(false);
    // Earlier rows may have left effects active, so the check compares with this count and not
    // with 0. The new effectID keeps the hit from being refused as a duplicate instead.
    const int before = ActiveCount();
    const EffectList effects = Effects(R"([{"effectName": "AdjustHealth", "potency": -10, "effectID": 9}])");
    villain->AddEffectsToEntity("Fireball", effects, hero, AbilityType::Projectile, false, nullptr, shield,
                                engine::Vector3(0.0f), false, 0.0f, nullptr, "", false, false, false, 0.0f, 0.0f, 0.0f,
                                nullptr);
    world.StepFrames(1);
    EXPECT_EQ(ActiveCount(), before) << "the object hit was deactivated meanwhile";
}

TEST_F(EffectIntake, DelaysAddUpAlongTheList) {
    // Each delay counts from the effect before it in the list: A after 1 s, B one frame later, C 2
    // s after B. Counted from the hit, C would come after A by 1 s only.
    Hit(Effects(R"([{"effectName": "AddQORTag", "miscellaneousProperty": "A", "delay": 1, "effectDuration": -1},
                    {"effectName": "AddQORTag", "miscellaneousProperty": "B", "effectDuration": -1, "effectID": 1},
                    {"effectName": "AddQORTag", "miscellaneousProperty": "C", "delay": 2, "effectDuration": -1,
                     "effectID": 2}])"),
        hero);
    EXPECT_NEAR(SecondsUntilActive(1), 1.0f, 0.02f);
    world.StepFrames(1);
    EXPECT_EQ(ActiveCount(), 2) << "a wait of 0 is one frame";
    EXPECT_NEAR(SecondsUntilActive(3), 2.0f, 0.02f) << "about 3 s after the hit";
    EXPECT_EQ(sm->QORTag, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EffectIntake, DuplicatesAreCountedPerOriginatorWithTheirLimit) {
    // The duration of -1 keeps effects from running out, so the counts below add up from hit to
    // hit.
    const EffectList limited = Effects(R"([{"effectName": "AdjustHealth", "potency": -1, "effectAbilityID": 7,
        "allowDuplicateEffectActivation": true, "limitNoOfDuplicateEffectActivations": true, "effectDuration": -1}])");
    // Duplicates are allowed but limited, and two of the three hits take hold. Rival and the null
    // originator each start a count of their own, which brings the total to 3 and then 4.
    for (int i = 0; i < 3; ++i) Hit(limited, hero);
    EXPECT_EQ(ActiveCount(), 2);
    Hit(limited, rival);
    EXPECT_EQ(ActiveCount(), 3) << "a second originator is counted apart";
    Hit(limited, nullptr);
    EXPECT_EQ(ActiveCount(), 4) << "no originator has its own list";

    const EffectList single = Effects(R"([{"effectName": "AdjustHealth", "potency": -1, "effectID": 3,
        "effectDuration": -1}])");
    Hit(single, hero);
    Hit(single, hero);
    EXPECT_EQ(ActiveCount(), 5);
    EXPECT_NE(LogText().find("Fireball AdjustHealth had no effect on Villain"), std::string::npos);
    Hit(single, hero, AbilityType::Projectile, "Icebolt");
    EXPECT_EQ(ActiveCount(), 6) << "another ability's name is another effect";

    // Rival holds one of these effects and could take a second under the effect's own limit, so
    // the unchanged 6 comes from the entity's switch.
    sm->blockDuplicateEffectActivation = true;
    Hit(limited, rival);
    EXPECT_EQ(ActiveCount(), 6) << "the entity refuses duplicates whatever the effect allows";
}

TEST_F(EffectIntake, WatcherEndsEffectsByTimeAndDispelOnTheNextFrame) {
    Hit(Effects(R"([{"effectName": "AddQORTag", "miscellaneousProperty": "Timed", "effectDuration": 1, "delay": 0.5,
                     "effectAbilityID": 1},
                    {"effectName": "AddQORTag", "miscellaneousProperty": "Kept", "effectDuration": -1,
                     "effectAbilityID": 7, "effectID": 1},
                    {"effectName": "AddQORTag", "miscellaneousProperty": "Soft", "effectDuration": -1,
                     "effectAbilityID": 7, "effectID": 2, "dispellable": true}])"),
        hero);
    // Timed takes hold 0.5 s after the hit and lasts its duration plus its delay, 1 + 0.5 s, so it
    // ends at about 2.0 s. The steps check at about 1.95 s and again at 2.05 s.
    world.StepSeconds(0.55f);
    EXPECT_EQ(ActiveCount(), 3);
    world.StepSeconds(1.4f);
    EXPECT_EQ(ActiveCount(), 3) << "duration plus delay after it took hold";
    world.StepSeconds(0.1f);
    EXPECT_EQ(ActiveCount(), 2);
    EXPECT_EQ(sm->QORTag, (std::vector<std::string>{"Kept", "Soft"})) << "the reversal ran";

    // The id 7 matches both Kept and Soft, but false spares effects that are not dispellable, so
    // only Soft goes. The later call by ability name passes true and ends Kept as well.
    sm->RemoveAbilitiesEffects(7, false);
    EXPECT_EQ(ActiveCount(), 2) << "a dispel only marks";
    world.StepFrames(1);
    EXPECT_EQ(sm->QORTag, (std::vector<std::string>{"Kept"})) << "non-dispellable effects stay";
    EXPECT_TRUE(sm->IsEffectActive(std::vector<std::string>{"Fireball"}));
    EXPECT_FALSE(sm->IsEffectActive(std::vector<std::string>{"AddQORTag"})) << "ability names, not effect names";
    sm->RemoveAbilitiesEffects("Fireball", true);
    world.StepFrames(1);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_FALSE(sm->IsEffectActive(std::vector<std::string>{"Fireball"}));
}

TEST_F(EffectIntake, DisablingDispelsEverythingAndTheRemovalsFollowTheReturn) {
    sm->editorRecordActiveEffectHistory = true;
    Hit(Effects(R"([{"effectName": "AddQORTag", "miscellaneousProperty": "Marked", "effectDuration": -1}])"), hero);
    ASSERT_EQ(sm->editorActiveEffectHistory.size(), 1u);
    const std::string& line = sm->editorActiveEffectHistory[0];
    EXPECT_NE(line.find(": AddQORTag from Fireball was activated on Villain by Hero"), std::string::npos) << line;
    // Disabling marks the effects, but their removal runs in routines that stand still with the
    // component. The effect is therefore still listed until the first frame after enabling, when
    // the tag is taken back too.
    sm->enabled = false;
    world.StepFrames(2);
    EXPECT_EQ(ActiveCount(), 1) << "nothing runs while disabled";
    sm->enabled = true;
    world.StepFrames(1);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_TRUE(sm->QORTag.empty());
}

TEST_F(EffectIntake, NotificationsCarryTheEffectTargetAndOriginator) {
    // Records kind, effect, target and originator in order, so swapped arguments would show as
    // well as a missing call.
    std::vector<std::string> seen;
    sm->onEffectActivation.Subscribe([&](EffectPtr e, EntityPtr t, EntityPtr o) {
        seen.push_back("on " + e->effectName + " " + t->gameObject()->name + " " + o->gameObject()->name);
    });
    sm->onEffectDeActivation.Subscribe([&](EffectPtr e, EntityPtr t, EntityPtr o) {
        seen.push_back("off " + e->effectName + " " + t->gameObject()->name + " " + o->gameObject()->name);
    });
    // Both effects start and end within the 0.6 s stepped. Only the one with an eventType set in
    // its data raises the pair of notifications.
    Hit(Effects(R"([{"effectName": "Power1", "eventType": 1, "effectDuration": 0.5},
                    {"effectName": "AdjustHealth", "potency": -5, "effectID": 1, "effectDuration": 0.5}])"),
        hero);
    world.StepSeconds(0.6f);
    EXPECT_EQ(seen, (std::vector<std::string>{"on Power1 Villain Hero", "off Power1 Villain Hero"}))
        << "a standard effect raises nothing";
}

// A stand-in for the projectile's contact entry; the toolkit's projectile installs its own.
struct Contact {
    std::string projectile, collided;
    // Stays -1 until a contact is recorded, which tells no call apart from any real collision
    // type.
    int type = -1;
};
// Kept outside the fixture because the contact hook is given a plain function, which cannot
// capture a test's locals.
Contact lastContact;
void RecordContact(engine::GameObject& Projectile, engine::GameObject* CollidedObject, CollisionType Type,
                   engine::Vector3) {
    lastContact = {Projectile.name, CollidedObject ? CollidedObject->name : "", static_cast<int>(Type)};
}

TEST_F(EffectIntake, ASurroundingObjectForwardsItsContactsToItsProjectile) {
    // The hook is static, so it has to be installed before the first contact and cleared at the
    // end, or later contacts would still reach this recorder.
    QOR_StateManager::ActivateProjectileCollision = RecordContact;
    engine::GameObject* crate = world.Find("Villain");
    auto* collider = world.Find("Hero")->AddComponent<engine::BoxCollider>();
    struct Case {
        const char* name;
        bool linked;
        bool forwards;
    };
    // Forwarding needs both the asterisk in the object's name and a linked projectile; the second
    // and third rows each lack one of them.
    const Case cases[] = {{"Crate*_QORSurroundingObject", true, true},
                          {"Crate_QORSurroundingObject", true, false},
                          {"Crate*_QORSurroundingObject", false, false}};
    for (const Case& c : cases) {
        // Cleared for each row, so a contact from an earlier row cannot pass for one of this row.
        lastContact = {};
        crate->name = c.name;
        sm->surroundingObjectLinkedProjectile = c.linked ? world.Find("Rival") : nullptr;
        sm->OnTriggerEnter(*collider);
        // Entering is reported as type 2 and leaving, further down, as type 1.
        EXPECT_EQ(lastContact.type, c.forwards ? 2 : -1) << c.name << " linked " << c.linked;
    }
    EXPECT_EQ(lastContact.projectile, "");
    crate->name = "Crate*_QORSurroundingObject";
    sm->surroundingObjectLinkedProjectile = world.Find("Rival");
    // The last row left the link empty, so name and link are set again before leaving is tried.
    // The linked Rival arrives as the projectile and the owner of the collider, Hero, as the
    // object it met.
    sm->OnTriggerExit(*collider);
    EXPECT_EQ(lastContact.projectile, "Rival");
    EXPECT_EQ(lastContact.collided, "Hero");
    EXPECT_EQ(lastContact.type, 1);
    QOR_StateManager::ActivateProjectileCollision = nullptr;
}

}  // namespace
}  // namespace QORToolkit
