/*
 * Runs climbing and swimming in a small simulated world: keys are tapped, time is stepped, and the
 * components' flags, the hub buttons and the hero's body are checked. Loops over a flag or a
 * height load the scene afresh on each pass, so the second pass does not inherit the state of the
 * first. Where an exact state is needed, a test sets the flag itself or calls UpdateSwimming
 * directly instead of waiting for play to reach it.
 */
#include "movement/tq_free_climb.h"

#include <string>

#include <gtest/gtest.h>

#include "movement/tq_grappling_rope.h"
#include "movement/tq_hero_test_world.h"
#include "movement/tq_swimming.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;
using platform::KeyCode;

// A climbable block whose face is 0.7 in front of the hero, 4 high; a deep pool far off in the
// air, its surface at 50.
constexpr const char* kScene = R"({"name": "Wall", "layer": 9, "transform": {"position": [0, 2, 1.7]},
        "components": [{"type": "BoxCollider", "size": [4, 4, 2]}]},
    {"name": "Pool", "tag": "Water", "transform": {"position": [0, 30, 40]},
        "components": [{"type": "BoxCollider", "isTrigger": true, "size": [10, 40, 10]}]})";

// The accessors look the components up on each call, so they can be used again after a test has
// called Load a second time.
class ClimbSwimTest : public ::testing::Test {
protected:
    void Load() {
        ASSERT_TRUE(w.Load(R"({"type": "tqSwimming"}, {"type": "tqGrapplingRopeBasic", "springRope": {"ref": "Rope"}})",
                           std::string(testing::kTestHub) + ", " + kScene))
            << w.world.log().Dump();
    }
    tqFreeClimb& climb() { return w.get<tqFreeClimb>(); }
    tqSwimming& swim() { return w.get<tqSwimming>(); }
    // The hero's centre `depth` below the pool's surface.
    void Dive(float depth) {
        // The position lies 0.9 below the centre, so a depth of 0.3 puts it at 50 - 0.3 - 0.9 =
        // 48.8.
        w.Place(Vector3(0.0f, 50.0f - depth - 0.9f, 40.0f));
        w.world.StepFrames(3);
    }

    testing::tqHeroWorld w;
};

TEST_F(ClimbSwimTest, AClimbStartsAtTheWallUnlessTheHubHasSwitchedItOff) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        Load();
        climb().isAvailable = available;
        w.Tap(KeyCode::E);
        EXPECT_EQ(climb().IsOnAction(), available);
        EXPECT_EQ(climb().IsFreeClimb(), available);
    }
}

TEST_F(ClimbSwimTest, TheClimbEndButtonComesTwoSecondsInOnlyWhileStillHanging) {
    for (const bool hanging : {true, false}) {
        SCOPED_TRACE(hanging);
        Load();
        w.Tap(KeyCode::E);
        w.world.StepSeconds(1.0f);
        if (!hanging) climb().Interrupt();
        // 1.0 + 0.9 = 1.9 seconds is just short of the 2-second wait, and the 0.2 that follows
        // brings it to 2.1.
        w.world.StepSeconds(0.9f);
        EXPECT_FALSE(w.Shown("btn_climb_end"));
        w.world.StepSeconds(0.2f);
        EXPECT_EQ(w.Shown("btn_climb_end"), hanging);
    }
}

TEST_F(ClimbSwimTest, LeavingTheWallShowsTheButtonsAFifthOfASecondLaterUnlessTheRopeRuns) {
    for (const bool rope : {false, true}) {
        SCOPED_TRACE(rope);
        Load();
        w.Tap(KeyCode::E);
        // The flag alone plays the running rope, and the 0.25 seconds stepped below lie just past
        // the 0.2-second wait after which it is read.
        w.get<tqGrapplingRope>().isOnAction = rope;
        climb().Interrupt();
        w.world.StepSeconds(0.25f);
        for (const char* name :
             {"btn_roll", "btn_punch", "btn_jump", "btn_scale_player", "btn_abilities", "phoneCallButtonOpen"})
            EXPECT_EQ(w.Shown(name), !rope) << name;
    }
}

TEST_F(ClimbSwimTest, ClimbingPastTheTopGoesUpOntoItAndTheClimbJumpLeapsOff) {
    Load();
    w.Tap(KeyCode::E);
    platform::TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(1.6f);
    platform::TouchInput::SetAxis("Vertical", 0.0f);
    EXPECT_FALSE(climb().IsOnAction());
    // The block is centred at height 2 and is 4 high, so its top is at 4; its face is at 1.7 - 1 =
    // 0.7.
    EXPECT_NEAR(w.position().y, 4.0f, 0.1f);
    EXPECT_GT(w.position().z, 0.7f) << "on the top, past the face";

    Load();
    w.Tap(KeyCode::E);
    w.Tap(KeyCode::LeftShift);
    EXPECT_FALSE(climb().IsOnAction());
    // The wall lies towards positive z, so a negative z speed leads away from it.
    EXPECT_LT(w.body().velocity().z, 0.0f);
    EXPECT_GT(w.body().velocity().y, 0.0f);
}

TEST_F(ClimbSwimTest, UnderWaterCountsSoonerForAClimberThanForASwimmer) {
    for (const bool climbing : {true, false}) {
        SCOPED_TRACE(climbing);
        Load();
        Dive(0.3f);
        // Held on a wall the package's climb, switched off, does not look for.
        climb().enabled = false;
        climb().dragInfo.inDrag = climbing;
        // One direct call judges the same depth with and without the wall flag, so the flag alone
        // decides the result.
        swim().UpdateSwimming();
        EXPECT_EQ(swim().isUnderWater, climbing);
    }
}

TEST_F(ClimbSwimTest, ASwimmerRisingALittleAboveTheSurfaceKeepsSwimming) {
    for (const auto& [above, swimming] : {std::pair{0.15f, true}, std::pair{0.25f, false}}) {
        SCOPED_TRACE(above);
        Load();
        Dive(0.2f);
        ASSERT_TRUE(swim().isSwimming);
        // The position goes to 49.25 or 49.35, both with the centre above the surface; the limit
        // for going on swimming lies between them.
        w.Place(Vector3(0.0f, 50.0f + above - 0.9f, 40.0f));
        swim().UpdateSwimming();
        EXPECT_EQ(swim().isSwimming, swimming);
    }
}

TEST_F(ClimbSwimTest, EachDeathUnderWaterEndsTheSwimOnce) {
    Load();
    int ends = 0;
    swim().OnAboveWater.AddListener([&] { ++ends; });
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        Dive(2.0f);
        ASSERT_TRUE(swim().isUnderWater);
        // Cleared after the dive, so that just the ends caused by this death are counted.
        ends = 0;
        third_person::Damage fatal;
        fatal.damageValue = 1000;
        w.cc().TakeDamage(fatal);
        w.world.StepSeconds(0.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(swim().deadTrigger);
        w.cc().ResetHealth();
        // The trigger has to clear once health is back, as the second pass expects a new end.
        w.world.StepFrames(2);
        EXPECT_FALSE(swim().deadTrigger);
    }
}

}  // namespace
}  // namespace com::quillon::games
