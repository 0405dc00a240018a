/*
 * Checks a camera that sits behind its rig: the wheel sets the distance it wants, and obstacles
 * between rig and camera shorten the distance it gets. Each test writes wheel input or moves a
 * collider, steps frames, then compares the camera's distances. The current distance changes at
 * once, while the camera's own position eases toward it and needs more time.
 */
#include "combat/controller/qor_camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::TouchInput;

// A rig at the origin with its camera 5 units behind; a wall and a toolkit object wait far
// away until a test moves one 4 units behind the rig.
constexpr const char* kRig = R"({"name": "Rig", "objects": [
  {"name": "CameraRig", "children": [
    {"name": "Camera", "transform": {"position": [0, 0, -5]}, "components": [{"type": "QOR_Camera"}]}]},
  {"name": "Wall", "tag": "Wall", "transform": {"position": [50, 0, 0]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]},
  {"name": "QOR*_Pool", "transform": {"position": [-50, 0, 0]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]}]})";

class RigCamera : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.LoadSceneJson(kRig).error(), "");
        camera = world.Find("CameraRig/Camera")->GetComponent<QOR_Camera>();
    }
    // One frame sees the notch and the next sees zero, so a call counts as a single step and
    // leaves no input for the next case.
    void Wheel(float Value) {
        TouchInput::SetAxis("Mouse ScrollWheel", Value);
        world.StepFrames(1);
        TouchInput::SetAxisZero("Mouse ScrollWheel");
        world.StepFrames(1);
    }
    engine::testing::World world;
    QOR_Camera* camera = nullptr;
};

TEST_F(RigCamera, TheWheelStepsTheDistanceWithinItsBounds) {
    EXPECT_EQ(camera->cameraDirection, engine::Vector3(0, 0, -1));
    struct Case {
        float from, wheel, to;
    };
    // A notch forward takes 1 off and one back adds 1. From 3 the result would be 2 and from 6 it
    // would be 7, so these two cases show the bounds 3 and 6.
    const Case cases[] = {{5, 1, 4}, {3, 1, 3}, {5, -1, 6}, {6, -1, 6}};
    for (const Case& c : cases) {
        camera->desiredDistance = c.from;
        Wheel(c.wheel);
        EXPECT_EQ(camera->desiredDistance, c.to) << c.from << " " << c.wheel;
    }
}

TEST_F(RigCamera, AWallPullsTheCameraInButAToolkitObjectOrAnIgnoredTagDoesNot) {
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(camera->currentDistance, 5.0f);
    // The boxes are 1 deep, so a centre at -4.5 puts the near face at -4, between the rig and the
    // camera at -5.
    const engine::Vector3 behind(0.0f, 0.0f, -4.5f);
    world.Find("QOR*_Pool")->transform()->SetPosition(behind);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(camera->currentDistance, 5.0f);
    // Moved away first, so the wall is the only thing that can shorten the distance.
    world.Find("QOR*_Pool")->transform()->SetPosition(engine::Vector3(-50.0f, 0.0f, 0.0f));
    world.Find("Wall")->transform()->SetPosition(behind);
    world.StepFrames(2);
    // Less than the 4 units to the face: the camera stops well short of the wall.
    EXPECT_NEAR(camera->currentDistance, 2.28f, 1e-4f) << "the wall's face is 4 units away";
    world.StepSeconds(2.0f);
    EXPECT_NEAR(camera->transform()->localPosition.value().z, -2.28f, 1e-3f) << "the camera eased in";

    // The wall stays where it is, so only the tag list can bring back the full 5 units.
    camera->IgnoreCollisionTags = {"Wall"};
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(camera->currentDistance, 5.0f);
}

}  // namespace
}  // namespace QORToolkit
