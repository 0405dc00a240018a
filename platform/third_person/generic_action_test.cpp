/*
 * Tests the action flow and the health rules on a simulated hero, stepping the world between
 * checks. The first test walks one trigger through approach, input, playback and locking; the
 * second takes the hero through a ragdoll hit, a lowered health limit and death.
 */
#include "platform/third_person/generic_action.h"

#include <gtest/gtest.h>

#include "platform/third_person/hero_test_world.h"

namespace third_person {
namespace {

using testing::HeroWorld;

// The box is centred on z = 3 and 2 deep, so it covers z from 2 to 4. The hero starts outside at z
// = -5 and is later placed at z = 3, inside it.
constexpr const char* kLever = R"(
    {"name": "Lever", "transform": {"position": [0, 1, 3]},
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                    {"type": "TriggerGenericAction", "actionName": "PullLever", "playAnimation": "Hit Reaction"}]})";

TEST(GenericAction, TheNearestTriggerValidatesOnceAndItsInputPlaysItAsACustomAction) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kLever, engine::Vector3(0.0f, 0.0f, -5.0f))) << w.world.log().Dump();
    auto* lever = w.world.Find("Lever")->GetComponent<TriggerGenericAction>();
    GenericAction& action = *w.hero()->GetComponent<GenericAction>();
    int validated = 0, entered = 0, ended = 0;
    // Adds 1 only when the hero itself is passed, so a wrong argument would leave the count at 0.
    lever->OnValidate.Subscribe([&](engine::GameObject* hero) { validated += hero == w.hero(); });
    action.onEnterTriggerAction.Subscribe([&](TriggerGenericAction*) { ++entered; });
    action.onEndAction.Subscribe([&](TriggerGenericAction* t) { ended += t == lever; });

    w.world.StepSeconds(0.5f);
    EXPECT_FALSE(action.triggerAction);
    w.hero()->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
    w.world.StepSeconds(0.5f);
    EXPECT_EQ(action.triggerAction.get(), lever);
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(action.isPlayingAnimation) << "waits for its input";

    w.Tap(platform::KeyCode::E);
    w.world.StepFrames(1);
    EXPECT_TRUE(action.isPlayingAnimation);
    EXPECT_TRUE(w.cc().customAction);
    // Long enough for the animation to finish, so the checks below see the action ended.
    w.world.StepSeconds(1.0f);
    EXPECT_FALSE(action.isPlayingAnimation);
    EXPECT_FALSE(w.cc().customAction);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(validated, 1) << "still the same current action";

    // The hero still stands in the volume, so the lock alone has to stop the second tap.
    action.lockTriggerEvents = true;
    w.Tap(platform::KeyCode::E);
    w.world.StepFrames(2);
    EXPECT_FALSE(action.isPlayingAnimation);
}

TEST(HealthController, DamageRagdollAndDeath) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    ThirdPersonController& cc = w.cc();
    int dead = 0;
    cc.onDead.Subscribe([&](engine::GameObject*) { ++dead; });

    Damage hit;
    hit.damageValue = 30;
    hit.activeRagdoll = true;
    cc.TakeDamage(hit);
    // A hit of 30 leaving 70 means the hero starts with 100.
    EXPECT_FLOAT_EQ(cc.currentHealth, 70.0f);
    EXPECT_TRUE(cc.ragdolled);
    // Full input is held throughout, so staying near z = 0 shows that the ragdoll blocks movement.
    platform::TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(1.0f);
    EXPECT_NEAR(w.position().z, 0.0f, 0.05f) << "no moves while ragdolled";
    w.world.StepSeconds(1.5f);
    EXPECT_FALSE(cc.ragdolled) << "stood up again";
    platform::TouchInput::SetAxis("Vertical", 0.0f);

    cc.ChangeMaxHealth(-50);
    EXPECT_EQ(cc.maxHealth, 50);
    // Lowering the limit from 100 to 50 also pulls the current 70 down to 50.
    EXPECT_FLOAT_EQ(cc.currentHealth, 50.0f);
    hit.activeRagdoll = false;
    hit.damageValue = 80;
    // The first 80 exceeds the remaining 50, and health stops at 0. The second strikes a dead
    // character and must not raise onDead again.
    cc.TakeDamage(hit);
    cc.TakeDamage(hit);
    EXPECT_TRUE(cc.isDead());
    EXPECT_FLOAT_EQ(cc.currentHealth, 0.0f);
    EXPECT_EQ(dead, 1);
    w.world.StepFrames(2);
    EXPECT_TRUE(w.animator().GetBool("IsDead"));
}

}  // namespace
}  // namespace third_person
