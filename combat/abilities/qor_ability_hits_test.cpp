/*
 * Runs hits, hit stops and a whole melee activation in a small simulated world and checks health,
 * gravity, animator speeds and event counts. One scene supplies an attacker with two abilities and
 * a victim with plenty of health, and the fixture looks them up anew for each test. Some tests
 * call a single ability method directly, while the last one goes through a full activation. Time
 * moves only when a test steps the world, so each check belongs to a known moment after the hit.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// Direct takes 1 health, Splash 10 (only by splash) and Charged 100 (after more than 1.5 s
// of preparing), so the health lost tells which effects a hit carried.
constexpr const char* kArena = R"({"name": "Arena", "objects": [
  {"name": "Hero", "components": [{"type": "Animator"}, {"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "Abilities": [
      {"name": "Blast", "abilityID": 5, "prepareTime": 2, "effects": [
        {"effectName": "AdjustHealth", "potency": -1, "allowDuplicateEffectActivation": true},
        {"effectName": "AdjustHealth", "potency": -10, "allowDuplicateEffectActivation": true,
         "requireSplashToActivate": true},
        {"effectName": "AdjustHealth", "potency": -100, "allowDuplicateEffectActivation": true,
         "specificPrepareTimeRequried": true, "prepareTimeToActivate": 1.5}]},
      {"name": "Smash", "abilityID": 6, "abilityType": "Melee", "duration": 0.5, "enableHitStopOnImpact": true,
       "hitStopOnImpactDuration": 0.4, "hitStopOnImpactEntityHitDelay": 0.1,
       "additionalStartingPositions": [{"startingDelay": 0.2}],
       "abilityActivationCompleteRaiseEvent": true, "abilityActivationCompleteEventType": "AbilityDestroyed"}]}]},
  {"name": "Dummy", "components": [{"type": "Animator"}, {"type": "QOR_Controller"},
    {"type": "QOR_StateManager", "maxHealth": 1000, "healthQOR": 1000}]}
]})";

// Holds the scene and handles into it. The world is declared first and therefore destroyed last,
// after the handles have been released.
class HitArena : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kArena));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        // The indices follow the order of the Abilities list in the scene text, so reordering that
        // list would swap the two.
        blast = controller->Abilities.at(0);
        smash = controller->Abilities.at(1);
        dummy = world.Find("Dummy")->GetComponent<QOR_StateManager>();
    }

    // Lands one Blast hit on the dummy without a projectile and returns the health it cost. Two
    // frames are stepped before reading, to let the effects act.
    float HealthLost(bool AddedBySplash, float SecondsPrepared) {
        const float before = dummy->currentHealth();
        blast->ApplyAbilityEffectsToObject(dummy->gameObject(), hero, nullptr, engine::Vector3(0.0f), AddedBySplash,
                                           false, SecondsPrepared);
        world.StepFrames(2);
        return before - dummy->currentHealth();
    }

    engine::testing::World world;
    EntityPtr hero;
    AbilityPtr blast;
    AbilityPtr smash;
    QOR_StateManager* dummy = nullptr;
};

TEST_F(HitArena, EffectsAHitQualifiesFor) {
    struct Case {
        const char* what;
        bool splash;
        float prepared;
        float prepareTime;
        float lost;
    };
    // The losses add up from the effects that pass: 1 + 10 = 11 for a splash, 1 + 100 = 101 for a
    // prepared hit. The 1.5 case pins the limit as inclusive, and the last row shows that a
    // prepareTime of 0 shuts out the prepared effect however long the preparation.
    const Case cases[] = {
        {"a direct hit", false, 0.0f, 2.0f, 1.0f},
        {"a splash", true, 0.0f, 2.0f, 11.0f},
        {"prepared too briefly", false, 1.4f, 2.0f, 1.0f},
        {"prepared exactly long enough", false, 1.5f, 2.0f, 101.0f},
        {"prepared long enough", false, 1.6f, 2.0f, 101.0f},
        {"an ability without preparation drops prepared effects", false, 1.6f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwritten for every row, so no row depends on the one before it.
        blast->prepareTime = c.prepareTime;
        EXPECT_EQ(HealthLost(c.splash, c.prepared), c.lost);
    }
    // Placed last because the switch stays on. Without it this splash would cost 11, since the
    // last row left prepareTime at 0.
    dummy->ignoreAbilityCollision = true;
    EXPECT_EQ(HealthLost(true, 2.0f), 0.0f) << "an entity that ignores abilities takes nothing";
}

// Lifted off its gravity 0.1 s after the hit for 1.5 s (the defaults), with the notification.
TEST_F(HitArena, AHitThatDefiesGravitySwitchesTheVictimsGravityOffForAWhile) {
    auto* body = dummy->gameObject()->AddComponent<engine::Rigidbody>();
    // The body is added after the scene was loaded, so the entity is set up again with it in
    // place.
    QOR_Utilities::GetStaticQOREntity(dummy->gameObject())->ReSetupEntity();
    int lifted = 0;
    dummy->onDisableGravity.Subscribe([&] { ++lifted; });
    blast->defyEntityGravityOnImpact = true;
    // Used only to land the hit; the loss does not matter here. Its two frames still lie within
    // the 0.1 s delay.
    HealthLost(false, 0.0f);
    EXPECT_TRUE(body->useGravity()) << "within the delay";
    world.StepSeconds(0.1f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(lifted, 1);
    world.StepSeconds(1.5f);
    EXPECT_TRUE(body->useGravity());
}

// The attacker freezes at once for 0.4 s, the victim 0.1 s later for 0.3 s; hits during the
// freeze start no second one.
TEST_F(HitArena, AMeleeHitStopFreezesAttackerThenVictim) {
    engine::Animator* attacker = world.Find("Hero")->GetComponent<engine::Animator>();
    engine::Animator* victim = world.Find("Dummy")->GetComponent<engine::Animator>();
    const EntityPtr hit = QOR_Utilities::GetStaticQOREntity(dummy->gameObject());
    auto& host = QOR_Utilities::mbSurrogate();
    host.StartCoroutine(smash->ActivateHitStop(hero, hit));
    // A second hit at the same moment. The checks that follow run before any step, so the first
    // call must reach the freeze without waiting for a frame.
    host.StartCoroutine(smash->ActivateHitStop(hero, hit));
    EXPECT_TRUE(smash->hitStopCurrentlyActive);
    EXPECT_EQ(attacker->speed, 0.0f);
    EXPECT_EQ(victim->speed, 1.0f);
    // 0.15 s is past the victim's delay of 0.1 s.
    world.StepSeconds(0.15f);
    EXPECT_EQ(victim->speed, 0.0f);
    // 0.45 s in total, past the common release at 0.4 s.
    world.StepSeconds(0.3f);
    EXPECT_EQ(attacker->speed, 1.0f);
    EXPECT_EQ(victim->speed, 1.0f);
    // 0.55 s in total, past the release plus the 0.1 s for which the flag stays set.
    world.StepSeconds(0.1f);
    EXPECT_FALSE(smash->hitStopCurrentlyActive);
}

// Two hit boxes from one activation end apart; the completion is told once.
TEST_F(HitArena, TheCompletionEventIsRaisedOncePerActivation) {
    int completions = 0;
    world.Find("Hero")->GetComponent<QOR_Controller>()->onAbilityActivationComplete.Subscribe(
        [&](std::string, int) { ++completions; });
    ASSERT_TRUE(smash->Activate(hero, true, false, false, false));
    // The second hit box starts after 0.2 s and the first lasts 0.5 s, so at 0.3 s both are alive.
    world.StepSeconds(0.3f);
    EXPECT_EQ(smash->GetActiveCount(hero), 2);
    // By 1.3 s both have ended, the later one at about 0.2 + 0.5 = 0.7 s.
    world.StepSeconds(1.0f);
    EXPECT_EQ(smash->GetActiveCount(hero), 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace QORToolkit
