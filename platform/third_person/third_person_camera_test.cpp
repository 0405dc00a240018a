/*
 * Checks the camera through a simulated hero scene: blending between named states, the states
 * chosen for crouching and strafing, the handling of an unknown name, and the angle reset. Changes
 * are mostly requested through the input component, so the tests cover its link to the camera as
 * well.
 */
#include "platform/third_person/third_person_camera.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "platform/third_person/hero_test_world.h"

namespace third_person {
namespace {

using platform::KeyCode;
using testing::HeroWorld;

TEST(ThirdPersonCamera, ASmoothChangeBlendsIntoTheNewStatesValues) {
    HeroWorld w;
    ASSERT_TRUE(w.Load()) << w.world.log().Dump();
    ThirdPersonCamera& camera = w.camera();
    EXPECT_EQ(camera.currentStateName(), "Default");
    // Copied, so the expected values do not depend on the list afterwards.
    const ThirdPersonCameraState aiming = *camera.CameraStateList->Find("Aiming");
    const float from = camera.currentState().defaultDistance;

    w.input().ChangeCameraState("Aiming", true);
    // Two frames are enough to start the blend but not to finish it.
    w.world.StepFrames(2);
    const float midway = camera.currentState().defaultDistance;
    EXPECT_LT(midway, from);
    EXPECT_GT(midway, aiming.defaultDistance) << "still blending";
    w.world.StepSeconds(2.0f);
    // Exact equality can be expected because a blend lands on its target once within 0.001.
    EXPECT_FLOAT_EQ(camera.currentState().defaultDistance, aiming.defaultDistance);
    EXPECT_FLOAT_EQ(camera.currentState().height, aiming.height);
    EXPECT_FLOAT_EQ(camera.currentState().right, aiming.right);
    EXPECT_FLOAT_EQ(camera.currentState().fov, aiming.fov);
    EXPECT_FLOAT_EQ(w.world.Find("HeroCamera")->GetComponent<engine::Camera>()->fieldOfView, aiming.fov);

    // The camera sits behind and above the hero at the state's distance.
    const engine::Vector3 look = w.position() + engine::Vector3(0.0f, aiming.height, 0.0f);
    // The back and side offsets are at right angles, so the distance to the look point is their
    // hypotenuse: 3 back and 4 aside would give 5.
    EXPECT_NEAR(glm::length(camera.transform()->position() - look),
                std::sqrt(aiming.defaultDistance * aiming.defaultDistance + aiming.right * aiming.right), 0.01f);

    w.input().ResetCameraState();
    w.world.StepFrames(1);
    // One frame is enough, since the name comes from the target state and not from the blended
    // values.
    EXPECT_EQ(camera.currentStateName(), "Default") << "back to the automatic state";
}

TEST(ThirdPersonCamera, FollowsCrouchingAndStrafingAndRefusesUnknownStates) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    w.Tap(KeyCode::C);
    w.world.StepFrames(1);
    EXPECT_EQ(w.camera().currentStateName(), "Crouch");
    // The second tap ends the crouch, so that strafing can decide the state.
    w.Tap(KeyCode::C);
    w.Tap(KeyCode::Tab);
    w.world.StepFrames(1);
    EXPECT_EQ(w.camera().currentStateName(), "Strafing");

    w.input().ChangeCameraState("NoSuchState", false);
    w.world.StepFrames(5);
    EXPECT_EQ(w.camera().currentStateName(), "Strafing");
    // The refused name is remembered, so it is logged once however many frames pass.
    EXPECT_EQ(w.world.log().Count("no camera state 'NoSuchState'"), 1);
}

TEST(ThirdPersonCamera, AngleResetPutsTheCameraBehindTheHero) {
    HeroWorld w;
    ASSERT_TRUE(w.Load());
    w.camera().RotateCamera(30.0f, 5.0f);
    // The hero now faces +x, a yaw of 90, while the camera still holds the angles from the
    // rotation above.
    w.hero()->transform()->SetEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    w.input().ResetCameraAngle();
    EXPECT_NEAR(w.camera().mouseX(), 90.0f, 0.01f);
    // The reset assigns zero to the pitch, whereas the yaw comes from trigonometry and needs a
    // tolerance.
    EXPECT_FLOAT_EQ(w.camera().mouseY(), 0.0f);
}

}  // namespace
}  // namespace third_person
