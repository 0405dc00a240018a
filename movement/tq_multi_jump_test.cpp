/*
 * Drives a hero with jump and landing-roll components through simulated key presses, placements
 * and frame steps, then checks the reported jump indices, the log and the controller's state. Load
 * comes first in each fixture test, because it builds the scene, waits out the input delay and
 * hooks the listener that fills jumps. The gamepad test builds a world of its own for each case,
 * since the binding under test is part of the component's JSON.
 */
#include "movement/tq_multi_jump.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "movement/tq_hero_test_world.h"
#include "movement/tq_landing_roll.h"
#include "movement/tq_swimming.h"

namespace com::quillon::games {
namespace {

using engine::Vector3;
using platform::KeyCode;

class MultiJumpTest : public ::testing::Test {
protected:
    void Load(const std::string& extra = "", const std::string& actions = "") {
        // Extra components come as bare JSON without a leading comma; the separator is added only
        // when there are some, so an empty string leaves valid JSON.
        const std::string components =
            R"({"type": "tqMultiJump", "debugMode": true}, {"type": "tqLandingRoll"})" +
            (actions.empty() ? "" : ", " + actions);
        ASSERT_TRUE(w.Load(components, extra)) << w.world.log().Dump();
        // Past the input delay that follows the scene's start.
        w.world.StepSeconds(0.5f);
        jump().OnMultiJump.AddListener([this](int index) { jumps.push_back(index); });
    }
    tqMultiJump& jump() { return w.get<tqMultiJump>(); }
    tqLandingRoll& roll() { return w.get<tqLandingRoll>(); }

    testing::tqHeroWorld w;
    std::vector<int> jumps;
};

TEST_F(MultiJumpTest, OneJumpFromTheGroundAndTwoInTheAirThenTheCountIsSpent) {
    Load();
    // Four presses 0.4 seconds apart: the first three report indices 0, 1 and 2, and the fourth
    // yields only the log message.
    for (int press = 0; press < 4; ++press) {
        w.Tap(KeyCode::Space);
        w.world.StepSeconds(0.4f);
    }
    EXPECT_EQ(jumps, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(w.world.log().Count("[EPH-MultiJump] MultiJump count exceeded"), 1);
    // Three seconds leave time to land, after which the count must be back at 0.
    w.world.StepSeconds(3.0f);
    EXPECT_TRUE(w.cc().isGrounded);
    EXPECT_EQ(jump().maxJumpCount.current, 0) << "counted again from the ground";
}

TEST(tqMultiJumpInput, TheGamepadButtonJumpsTooAndABareKeyNameKeepsIt) {
    struct Case {
        const char* binding;
        const char* pressed;
        bool jumps;
    };
    // No binding and a bare key name both leave X as the jump button; only the object form with a
    // joystick entry moves it to A, and X then does nothing.
    for (const Case& c : {Case{"", "X", true}, Case{R"(, "jumpInput": "J")", "X", true},
                          Case{R"(, "jumpInput": {"key": "J", "joystick": "A"})", "A", true},
                          Case{R"(, "jumpInput": {"key": "J", "joystick": "A"})", "X", false}}) {
        SCOPED_TRACE(std::string(c.binding) + " " + c.pressed);
        testing::tqHeroWorld w;
        ASSERT_TRUE(w.Load(std::string(R"({"type": "tqMultiJump")") + c.binding + "}")) << w.world.log().Dump();
        w.world.StepSeconds(0.5f);
        int jumps = 0;
        w.get<tqMultiJump>().OnMultiJump.AddListener([&jumps](int) { ++jumps; });
        w.TapButton(c.pressed);
        EXPECT_EQ(jumps, c.jumps ? 1 : 0);
    }
}

TEST_F(MultiJumpTest, TheFirstJumpMustLeaveFromTheGround) {
    Load();
    w.Place(Vector3(0.0f, 6.0f, 0.0f));
    w.world.StepSeconds(0.2f);
    w.Tap(KeyCode::Space);
    EXPECT_TRUE(jumps.empty());
    EXPECT_TRUE(w.world.log().Contains("[EPH-MultiJump] MultiJump must be started on the ground"));
}

TEST_F(MultiJumpTest, AJumpFromSurfaceSwimmingEndsTheSwimAndJumps) {
    Load(R"({"name": "Pool", "tag": "Water", "transform": {"position": [0, -2, 0]},
             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [20, 6, 20]}]})",
         R"({"type": "tqSwimming"})");
    w.world.StepSeconds(1.0f);
    auto& swim = w.get<tqSwimming>();
    // Asserted before the jump, since the later check that swimming has ended would also pass for
    // a hero who never swam.
    ASSERT_TRUE(swim.isSwimming);
    ASSERT_FALSE(swim.isUnderWater);
    w.Tap(KeyCode::Space);
    EXPECT_EQ(jumps, (std::vector<int>{0}));
    EXPECT_FALSE(swim.isSwimming);
    EXPECT_TRUE(w.cc().isJumping);
}

TEST_F(MultiJumpTest, AFastFallRollsByItselfWithinReachOfTheGroundAndTakesNoFallDamage) {
    // The speed is the same for both heights, so only the distance to the ground decides: 2 units
    // is within reach, 3 is not.
    for (const auto& [height, rolls] : {std::pair{2.0f, true}, std::pair{3.0f, false}}) {
        SCOPED_TRACE(height);
        Load();
        tqThirdPersonController& m = w.cc();
        w.Place(Vector3(0.0f, 20.0f, 0.0f));
        w.world.StepFrames(2);
        // Recording a height of 20 before placing the hero low makes this count as a long fall, so
        // full health at the end shows that the roll took the damage away.
        m.heightReached = 20.0f;
        w.Place(Vector3(0.0f, height, 0.0f));
        w.body().SetVelocity(Vector3(0.0f, -14.0f, 0.0f));
        w.world.StepSeconds(0.02f);
        EXPECT_EQ(roll().isOnAction, rolls);
        if (!rolls) continue;
        EXPECT_FLOAT_EQ(m.currentStamina, m.maxStamina - 50.0f);
        w.world.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(m.currentHealth, 100.0f);
    }
}

TEST_F(MultiJumpTest, WithoutAutoActionTheRollInputRollsOnlyWhileARollCouldStart) {
    Load("", "");
    roll().autoAction = false;
    roll().Start();
    w.world.StepFrames(2);
    // The standing case must come first: a roll started by the falling case could still be running
    // when the standing press is checked.
    for (const auto& [falling, rolls] : {std::pair{false, false}, std::pair{true, true}}) {
        SCOPED_TRACE(falling);
        if (falling) {
            w.Place(Vector3(0.0f, 1.5f, 0.0f));
            w.body().SetVelocity(Vector3(0.0f, -14.0f, 0.0f));
            w.world.StepSeconds(0.02f);
        }
        w.Tap(KeyCode::Q);
        EXPECT_EQ(roll().isOnAction, rolls);
    }
}

TEST_F(MultiJumpTest, ARollCutOffBeforeItsEndStillEndsAndTheNextFallRollsAgain) {
    Load();
    roll().StartAction();
    w.world.StepFrames(3);
    ASSERT_TRUE(roll().isOnAction);
    // Playing another state takes the animator out of the roll early. The component has to notice
    // within two frames and clear isOnAction, or the second StartAction would prove nothing.
    w.cc().animator()->Play("Free Locomotion");
    w.world.StepFrames(2);
    EXPECT_FALSE(roll().isOnAction);
    roll().StartAction();
    EXPECT_TRUE(roll().isOnAction);
}

}  // namespace
}  // namespace com::quillon::games
