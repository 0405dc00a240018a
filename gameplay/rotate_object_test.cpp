/*
 * Runs several motion and switch-off components in a test world loaded from one JSON scene, and
 * checks them by stepping simulated time. Each object carries a different script, so a step
 * advances all of them while a test looks at one or two. Angles are compared in degrees, with room
 * for the frame or physics step on which a timer happens to fire.
 */
#include "gameplay/rotate_object.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "gameplay/rotate_object00.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {
namespace {

// The motion and timed switch-off scripts, each on its own object.
class MotionScriptsTest : public ::testing::Test {
protected:
    // A failed load returns from here before the pointers are set, and the test framework then
    // skips the test body.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Spinner", "components": [{"type": "RotateObject", "Delay": 2}]},
            {"name": "Turner", "components": [{"type": "Rotate"}]},
            {"name": "Obstacle", "components": [{"type": "moveObstacle", "speed": 30}]},
            {"name": "Reset", "transform": {"position": [4, 0, 0]},
             "components": [{"type": "ResetPosition", "playerPosition": [1, 2, 3]}]},
            {"name": "Popup", "components": [{"type": "AutoDisableObject", "t": 0.5}]},
            {"name": "Effect", "components": [{"type": "OnEnablePartDis"}]},
            {"name": "Model", "components": [{"type": "RotateObject00", "speed": 2}]}]})"))
            << world.log().Dump();
        effect = world.Find("Effect");
        popup = world.Find("Popup");
    }
    // The axis counts x, y, z from 0, so 1 is the vertical.
    float Angle(const char* name, int axis) {
        return world.Find(name) ? world.Find(name)->transform()->eulerAngles()[axis] : -1.0f;
    }

    engine::testing::World world;
    engine::GameObject* effect = nullptr;
    engine::GameObject* popup = nullptr;
};

TEST_F(MotionScriptsTest, RotateObjectWaitsItsDelayThenTurnsAboutZ) {
    world.StepSeconds(2.0f);
    // The delay is 2 s, so about one physics step of 2 degrees may already have happened.
    EXPECT_NEAR(Angle("Spinner", 2), 0.0f, 2.1f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Angle("Spinner", 2), 50.0f, 2.5f);
}

TEST_F(MotionScriptsTest, SpinnersTurnAboutTheVertical) {
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Angle("Turner", 1), 50.0f, 2.0f);
    // A speed of 30 degrees a second gives 15 in half a second.
    EXPECT_NEAR(Angle("Obstacle", 1), 15.0f, 1.0f);
}

TEST_F(MotionScriptsTest, ResetPositionMovesBackAfterAFifthOfASecond) {
    engine::Transform* reset = world.Find("Reset")->transform();
    world.StepSeconds(0.1f);
    EXPECT_EQ(static_cast<float>(reset->localPosition.x), 4.0f);
    // This makes 0.25 s in all, past the 0.2 s wait.
    world.StepSeconds(0.15f);
    EXPECT_EQ(static_cast<float>(reset->localPosition.y), 2.0f);
}

// Switching the object off and on does not cancel a pending switch-off, so two enablings lead to
// two of them.
TEST_F(MotionScriptsTest, TimedSwitchOffsRunOncePerEnabling) {
    world.StepSeconds(0.6f);
    EXPECT_FALSE(popup->activeSelf());
    world.StepSeconds(0.4f);  // 1.0 s
    effect->SetActive(false);
    effect->SetActive(true);  // enabled again at 1.0 s
    world.StepSeconds(0.7f);  // 1.7 s: the first enabling's timer
    EXPECT_FALSE(effect->activeSelf());
    effect->SetActive(true);
    world.StepSeconds(1.0f);  // 2.7 s: the second enabling's timer
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(MotionScriptsTest, TheFirstMoveOfADragSetsTheSpinAndARestStopsIt) {
    platform::TouchInput::TouchDown(0, {100.0f, 100.0f});
    world.StepFrames(1);
    platform::TouchInput::TouchMove(0, {110.0f, 100.0f});
    world.StepFrames(1);
    // A move of 10 to the right at speed 2 gives -20 degrees, which reads back as 340.
    EXPECT_NEAR(Angle("Model", 1), 340.0f, 0.01f);
    EXPECT_FLOAT_EQ(world.Find("Model")->GetComponent<RotateObject00>()->currentSpeed, -20.0f);
    world.StepFrames(1);  // the finger rests
    EXPECT_FALSE(world.Find("Model")->GetComponent<RotateObject00>()->isRotating);
    platform::TouchInput::TouchUp(0);
    world.StepFrames(1);
}

}  // namespace
}  // namespace gameplay
