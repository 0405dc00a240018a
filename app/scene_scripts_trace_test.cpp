/*
 * Plays one bundled level and checks what its small scripts do to cameras, motion, spawned
 * objects, animators and touch items. The fixture loads the level and steps one frame before each
 * test, so the times in a test count from just after that frame. Tests feed TouchInput, step the
 * world and then look objects up by path, so the order of input, step and check matters: input
 * takes effect only in a later step.
 */
#include "app/scene_scripts_trace.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/random_animator_controller.h"
#include "gameplay/test_picker_childern.h"
#include "platform/touch_input/touch_input.h"

namespace app {
namespace {

// The bundled level that places each small scene script once, played frame by frame.
class SceneScriptsTestLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the lookups there do not run
        // on a level that failed to load.
        ASSERT_TRUE(world.LoadScene("SceneScriptsTestLevel")) << world.log().Dump();
        world.StepFrames(1);
    }
    engine::GameObject* Find(const std::string& path) { return world.Find(path); }
    float Yaw(const std::string& path) { return Find(path)->transform()->eulerAngles().y; }
    // An object counts as shown when the lookup finds it, so the tests cannot tell a hidden object
    // from a removed one.
    bool Shown(const std::string& path) { return Find(path) != nullptr; }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(SceneScriptsTestLevel, CameraScriptsSetDistancesAnimateAndMarkTheEnemy) {
    auto* camera = Find("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->layerCullDistances[21], 150.0f);
    EXPECT_EQ(camera->layerCullDistances[27], 80.0f);
    EXPECT_EQ(Find("Canvas/Crosshair")->GetComponent<engine::Image>()->sprite, "crosshair_enemy");
    platform::TouchInput::SetAxis("Mouse X", 2.0f);
    world.StepFrames(1);
    // Zeroed after a single frame so that the later steps do not keep turning the looker; 2 units
    // at 3 degrees give the 6 expected below.
    platform::TouchInput::SetAxisZero("Mouse X");
    EXPECT_NEAR(Yaw("Camera/Looker"), 6.0f, 1e-3f) << "3 degrees per unit of the axis";
    const engine::Vector3 facing = Find("Camera/Label")->transform()->forward();
    // Two unit vectors pointing in opposite directions have a dot product of -1.
    EXPECT_NEAR(engine::Vec::Dot(facing, Find("Main Camera")->transform()->forward()), -1.0f, 1e-3f)
        << "the label faces the camera";
    auto* cameraAnimation = Find("Main Camera")->GetComponent<engine::Animator>();
    EXPECT_TRUE(cameraAnimation->enabled);
    // Slightly more than the 4 s of the animation, so rounding of frame times does not decide the
    // result.
    world.StepSeconds(4.05f);
    EXPECT_FALSE(cameraAnimation->enabled) << "the camera animation runs 4 s";
}

TEST_F(SceneScriptsTestLevel, MotionScriptsTurnResetAndSwitchOff) {
    const float obstacle = Yaw("Motion/Obstacle");
    world.StepSeconds(1.0f);
    EXPECT_NEAR(Find("Motion/Spinner")->transform()->eulerAngles().z, 0.0f, 1e-3f) << "waits its 2 s delay";
    // Adding 360 before fmod keeps the difference positive when the yaw wraps: from 358 to 3 is
    // -355, plus 360 is 5.
    EXPECT_NEAR(std::fmod(Yaw("Motion/Obstacle") - obstacle + 360.0f, 360.0f), 5.0f, 0.5f);
    EXPECT_EQ(engine::Vector3(Find("Motion/Resetter")->transform()->localPosition), engine::Vector3(6, 0, 4));
    EXPECT_TRUE(Shown("Motion/Popup") && Shown("Motion/Spark"));
    // This makes 3.5 s in all, past the spinner's 2 s delay, the spark's 1.6 s and the popup's 3
    // s.
    world.StepSeconds(2.5f);
    EXPECT_GT(Find("Motion/Spinner")->transform()->eulerAngles().z, 100.0f);
    EXPECT_FALSE(Shown("Motion/Spark")) << "1.6 s after it came on";
    EXPECT_FALSE(Shown("Motion/Popup")) << "its 3 s";

    platform::TouchInput::TouchDown(0, {100.0f, 100.0f});
    world.StepFrames(1);
    // Read after the frame that handles the touch down, so only the drag of the next frame is
    // measured.
    const float before = Yaw("Motion/Showcase");
    platform::TouchInput::TouchMove(0, {110.0f, 100.0f});
    world.StepFrames(1);
    platform::TouchInput::TouchUp(0);
    // The drag turns the showcase by -20 degrees, which reads as 340 once 360 is added.
    EXPECT_NEAR(std::fmod(Yaw("Motion/Showcase") - before + 360.0f, 360.0f), 340.0f, 0.01f) << "a drag of 10 at 2";
}

TEST_F(SceneScriptsTestLevel, SpawningSwitchingAndTheAnimatorScripts) {
    EXPECT_TRUE(Shown("Puff(Clone)"));
    EXPECT_FALSE(Shown("Dog(Clone)")) << "hidden for 0.2 s behind its effect";
    world.StepSeconds(0.25f);
    EXPECT_TRUE(Shown("Dog(Clone)"));
    EXPECT_TRUE(Shown("Spawning/Walker") && Shown("Spawning/WalkerCam"));
    EXPECT_FALSE(Shown("Spawning/Driver") || Shown("Spawning/DriverCam")) << "the last entity is never drawn";

    EXPECT_EQ(Find("Spawning/ChildPicker")->GetComponent<gameplay::TestPickerChildern>()->myArray.size(), 3u);
    EXPECT_EQ(Find("Spawning/Npc")->GetComponent<gameplay::RandomAnimatorController>()->animationClips.size(), 3u);
    auto* npc = Find("Spawning/Npc")->GetComponent<engine::Animator>();
    // Together with the 0.25 s above this is about 2.25 s into the level, when the first idle
    // should be playing.
    world.StepSeconds(2.0f);
    ASSERT_TRUE(npc->GetCurrentAnimatorStateInfo(0).IsName("IdleA"));
    const int variant = npc->GetInteger("IdleVariant");
    // The pick is random, so the test accepts the whole range and then checks that the same number
    // lasts into the next second.
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    world.StepSeconds(1.0f);
    EXPECT_EQ(npc->GetInteger("IdleVariant"), variant) << "one pick for both idles";
    // At about 4.25 s both idles are over and the parameter is expected back at 0.
    world.StepSeconds(1.0f);
    EXPECT_EQ(npc->GetInteger("IdleVariant"), 0);
    EXPECT_TRUE(world.log().Contains("Activate")) << "the ball fell into the checkpoint";
}

TEST_F(SceneScriptsTestLevel, TheSlowMotionRingAndATappedItem) {
    auto* camera = Find("Main Camera")->GetComponent<engine::Camera>();
    // The middle of the camera's picture, where the level places the gem.
    platform::TouchInput::TouchDown(0, {camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f});
    world.StepFrames(1);
    platform::TouchInput::TouchUp(0);
    EXPECT_FALSE(Shown("Touch/Gem"));
    EXPECT_TRUE(world.log().Contains("Item"));
    world.StepSeconds(0.95f);
    EXPECT_TRUE(Shown("Touch/Gem"));

    ASSERT_TRUE(world.Tap("Canvas/SlowMotionButton"));
    auto* button = Find("Canvas/SlowMotionButton")->GetComponent<engine::Button>();
    EXPECT_EQ(engine::Time::timeScale, 0.05f);
    EXPECT_FALSE(button->interactable);
    // At a time scale of 0.05, 49 s of stepping are 2.45 s on the slowed clock, just short of 2.5.
    // The 1.1 s added below make 50.1 s, or 2.505 s slowed, just past it.
    world.StepSeconds(49.0f);
    EXPECT_EQ(engine::Time::timeScale, 0.05f);
    world.StepSeconds(1.1f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "2.5 s of the slowed clock";
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace app
