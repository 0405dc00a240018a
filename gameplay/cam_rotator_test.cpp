/*
 * Runs the camera scripts in a small scene: a hub pointing at the tagged camera, a rotator and a
 * label. The fixture leaves the rotator inactive and the animator off, and each test then steps
 * time or reads a transform.
 */
#include "gameplay/cam_rotator.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace gameplay {
namespace {

// The hub's hero camera with its animator, a camera rotator and a label that faces the camera.
class CameraScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Rig", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "Animator"}]},
            {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Camera": {"ref": "Rig"}}]},
            {"name": "Rotator", "components": [{"type": "CamRotator"}]},
            {"name": "Label", "transform": {"position": [0, 0, 5]}, "components": [{"type": "TurnToCamera"}]}]})"))
            << world.log().Dump();
        rotator = world.Find("Rotator");
        rotator->SetActive(false);
        world.StepFrames(1);
        animator = world.Find("Rig")->GetComponent<engine::Animator>();
        // Off before each test, so the first true a test reads comes from enabling the rotator.
        animator->enabled = false;
    }
    engine::testing::World world;
    engine::GameObject* rotator = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(CameraScriptsTest, TheCameraAnimationStopsFourSecondsAfterEachEnabling) {
    rotator->SetActive(true);
    EXPECT_TRUE(animator->enabled);
    world.StepSeconds(2.0f);
    rotator->SetActive(false);
    rotator->SetActive(true);
    // Time is now 4.1 s after the first enabling but only 2.1 s after the second.
    world.StepSeconds(2.1f);  // the first enabling's 4 s
    EXPECT_FALSE(animator->enabled);
    animator->enabled = true;
    // This reaches 6.1 s, just past the second timer's end at 2 + 4 = 6 s.
    world.StepSeconds(2.0f);  // the second's
    EXPECT_FALSE(animator->enabled);
}

TEST_F(CameraScriptsTest, ALabelFacesTheCamera) {
    const engine::Vector3 forward = world.Find("Label")->transform()->forward();
    // The label stands at z = 5 and the camera at the origin, so facing it means looking along -z.
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace gameplay
