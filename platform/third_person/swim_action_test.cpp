/*
 * Runs the swim component in a simulated world with a pool, using key presses and stick input. The
 * first test follows one visit from falling in, through a dive and the float back up, to leaving,
 * and counts the events on the way. The second checks that stick input moves the swimmer.
 */
#include "platform/third_person/swim_action.h"

#include <gtest/gtest.h>

#include "platform/third_person/hero_test_world.h"

namespace third_person {
namespace {

using platform::TouchInput;
using testing::HeroWorld;

// A pool whose surface is at y 0 over a floor at -5, beside the ground the hero stands on.
constexpr const char* kPool = R"(
    {"name": "Water", "tag": "Water", "layer": "Water", "transform": {"position": [0, -2.5, 60]},
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [20, 5, 20]}]},
    {"name": "PoolFloor", "transform": {"position": [0, -5.5, 60]},
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})";

struct Counts {
    int enter = 0, exit = 0, under = 0, above = 0;
};

TEST(SwimAction, EnteringAndLeavingTheWaterRaiseEachEventOnce) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kPool, engine::Vector3(0.0f, 0.5f, 60.0f))) << w.world.log().Dump();
    SwimAction& swim = w.swim();
    Counts counts;
    swim.OnEnterWater.AddListener([&] { ++counts.enter; });
    swim.OnExitWater.AddListener([&] { ++counts.exit; });
    swim.OnUnderWater.AddListener([&] { ++counts.under; });
    swim.OnAboveWater.AddListener([&] { ++counts.above; });

    // Time to drop in from 0.5 and settle at the floating height.
    w.world.StepSeconds(2.0f);
    EXPECT_TRUE(swim.inTheWater);
    EXPECT_TRUE(swim.isSwimming);
    EXPECT_FALSE(swim.isUnderWater);
    // The water box is centred at -2.5 and is 5 tall, so its top is -2.5 + 2.5 = 0.
    EXPECT_FLOAT_EQ(swim.waterHeight, 0.0f);
    EXPECT_NEAR(swim.characterCenter().y, -swim.heightOffset, 0.1f) << "floats just below the surface";
    EXPECT_NEAR(swim.currentDepth, swim.heightOffset, 0.1f);
    EXPECT_FALSE(w.cc().rigidbody()->useGravity());
    EXPECT_TRUE(w.animator().GetBool("IsSwimming"));
    EXPECT_EQ(counts.enter, 1);
    // Entering clears the latches, so the first water step at the surface already raises the above
    // event once.
    EXPECT_EQ(counts.above, 1);

    TouchInput::PressKey(platform::KeyCode::LeftControl);
    // One second at the default 2 units a second takes the centre from about -0.3 to about -2.3,
    // well past the 0.5 limit and clear of the floor at -5.
    w.world.StepSeconds(1.0f);
    TouchInput::ReleaseKey(platform::KeyCode::LeftControl);
    w.world.StepFrames(1);
    EXPECT_TRUE(swim.isUnderWater);
    EXPECT_GT(swim.currentDepth, swim.underWaterDepth);
    EXPECT_FLOAT_EQ(w.cc().capsuleCollider()->height(), swim.colliderHeight);
    EXPECT_LT(w.cc().currentStamina, w.cc().maxStamina) << "under water costs stamina";
    EXPECT_EQ(counts.under, 1);

    // Rising about 2 units at no more than 2 a second needs over a second, as the rise slows near
    // the top.
    w.world.StepSeconds(3.0f);
    EXPECT_FALSE(swim.isUnderWater) << "floats back up";
    EXPECT_FLOAT_EQ(w.cc().capsuleCollider()->height(), w.cc().colliderHeightDefault);
    EXPECT_EQ(counts.under, 1);
    // The second count comes from surfacing after the dive.
    EXPECT_EQ(counts.above, 2);

    // Moving the hero straight out of the pool while still swimming makes the exit undo the swim
    // state too.
    w.hero()->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    w.world.StepSeconds(1.0f);
    EXPECT_FALSE(swim.inTheWater);
    EXPECT_FALSE(swim.isSwimming);
    EXPECT_TRUE(w.cc().rigidbody()->useGravity());
    EXPECT_TRUE(w.cc().isGrounded);
    EXPECT_EQ(counts.enter, 1);
    EXPECT_EQ(counts.exit, 1);
    EXPECT_FLOAT_EQ(w.cc().currentHealth, 100.0f) << "leaving the water is no fall";
}

TEST(SwimAction, SwimsWhereTheStickPoints) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kPool, engine::Vector3(0.0f, 0.5f, 55.0f)));
    w.world.StepSeconds(1.5f);
    ASSERT_TRUE(w.swim().isSwimming);
    TouchInput::SetAxis("Vertical", 1.0f);
    // At the default 3 units a second, two seconds carry the hero from z 55 to about 61. The pool
    // ends at 70, so swimming should still hold.
    w.world.StepSeconds(2.0f);
    TouchInput::SetAxis("Vertical", 0.0f);
    EXPECT_GT(w.position().z, 59.0f);
    EXPECT_TRUE(w.swim().isSwimming);
    EXPECT_GT(w.swim().waterRingCount, 0);
}

}  // namespace
}  // namespace third_person
