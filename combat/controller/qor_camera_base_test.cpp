/*
 * Drives a follow camera rig in a small simulated world and checks how it zooms, turns, locks on
 * to a target and bends the character's spine. Input goes in through the shared TouchInput state,
 * and targets and ability events through the hero's controller, whose events the rig listens to.
 * Stepping the world lets the rig react, and its transform and public fields are then read back.
 * Changes made by an event or setter are checked before any frame is stepped; movement and turning
 * are checked after some.
 */
#include "combat/controller/qor_camera_base.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "engine/core/game_object.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::CursorLockMode;
using platform::KeyCode;
using platform::TouchInput;

// A hero with a spine bone, whose hard target the rig faces, and a target above and to the
// right of it.
constexpr const char* kFollow = R"({"name": "Follow", "objects": [
  {"name": "Hero", "components": [{"type": "Animator", "humanBones": {"Spine": "Spine"}}, {"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "targetSelectRaiseEvent": true}], "children": [{"name": "Spine"}]},
  {"name": "Thug", "transform": {"position": [3, 1, 6]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "CameraRig", "components": [{"type": "QOR_CameraBase", "followTarget": {"ref": "Hero"},
    "enableQORIntegration": true, "zoomKey": "Z", "zoomTargetOffset": [0, 0, 10]}]}]})";

class FollowRig : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and the test body is skipped, so the pointers below are
        // not used on a scene that failed to load.
        ASSERT_EQ(world.LoadSceneJson(kFollow).error(), "");
        world.StepFrames(1);
        rig = world.Find("CameraRig")->GetComponent<QOR_CameraBase>();
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    }
    float RigZ() { return rig->transform()->position().z; }
    engine::testing::World world;
    QOR_CameraBase* rig = nullptr;
    QOR_Controller* controller = nullptr;
};

// Both snap and speed are pinned by numbers: at 13 units a second, 0.3 s gives at most 3.9. Easing
// alone would reach only 5.85 by 0.45 s, so an exact 10 can come only from the snap.
TEST_F(FollowRig, HoldingTheZoomKeyEasesInAtZoomSpeedThenSnapsAfterFourTenths) {
    EXPECT_EQ(TouchInput::Current().cursorLockState, CursorLockMode::Locked);
    EXPECT_FALSE(TouchInput::Current().cursorVisible);
    TouchInput::PressKey(KeyCode::Z);
    world.StepSeconds(0.3f);
    EXPECT_GT(RigZ(), 3.4f);
    EXPECT_LE(RigZ(), 13.0f * 0.3f + 1e-3f);
    world.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(RigZ(), 10.0f) << "past 0.4 s the rig sits on the zoom point";
    TouchInput::ReleaseKey(KeyCode::Z);
    world.StepFrames(2);
    EXPECT_EQ(rig->zoomStartTime, 0.0f);
    EXPECT_LT(RigZ(), 10.0f) << "back toward the character at follow speed";
}

TEST_F(FollowRig, WhileAPickIsAwaitedTheRigTurnsOnlySideways) {
    controller->RaiseAbilityBeforeTargetEvent(1, true);
    EXPECT_EQ(TouchInput::Current().cursorLockState, CursorLockMode::Confined);
    // Both axes get the same push, so an unchanged vertical angle shows that the rig ignores it,
    // not that input was missing.
    TouchInput::SetAxis("Mouse Y", 1.0f);
    TouchInput::SetAxis("Mouse X", 1.0f);
    world.StepFrames(2);
    EXPECT_EQ(rig->currentYRot, 0.0f);
    EXPECT_GT(rig->currentXRot, 0.0f);
    controller->RaiseAbilityBeforeTargetEvent(1, false);
    EXPECT_EQ(TouchInput::Current().cursorLockState, CursorLockMode::Locked);
    // The axes still stand at 1 from above, so the vertical angle now climbs until the clamp stops
    // it.
    world.StepFrames(5);
    EXPECT_EQ(rig->currentYRot, rig->clampAngle) << "turning again, up to the limit";
}

TEST_F(FollowRig, TheHardTargetLocksTheRigAndNoneReleasesItKeepingTheView) {
    engine::GameObject* thug = world.Find("Thug");
    // A hard target with range and targeter limit both ignored, so neither can refuse the thug.
    ASSERT_TRUE(controller->SetTarget(thug, false, true, true));
    EXPECT_EQ(rig->lockOnTarget.get(), thug);
    world.StepFrames(3);
    const engine::Vector3 toThug = engine::Vec::Normalize(thug->transform()->position() - rig->transform()->position());
    EXPECT_NEAR(engine::Vec::Dot(rig->transform()->forward(), toThug), 1.0f, 1e-4f);

    controller->RemoveTarget(true);
    EXPECT_EQ(rig->lockOnTarget.get(), nullptr);
    // Taken after the release but before the next frame, so a jump on the first free frame would
    // show.
    const engine::Vector3 view = rig->transform()->forward();
    world.StepFrames(10);
    EXPECT_NEAR(engine::Vec::Dot(rig->transform()->forward(), view), 1.0f, 1e-4f)
        << "the free turn goes on from the locked view, looking up included";
}

TEST_F(FollowRig, ANewFollowTargetMovesTheSubscriptionsAlong) {
    // The thug has a state manager but no controller, so the rig ends with no controller to listen
    // to and must have left the hero's events.
    rig->SetFollowTarget(world.Find("Thug"));
    EXPECT_EQ(rig->followTargetQOR.get(), nullptr);
    EXPECT_EQ(controller->onTargetSet.count(), 0u);
    rig->SetFollowTarget(world.Find("Hero"));
    EXPECT_EQ(rig->followTargetQOR.get(), controller);
    rig->enabled = false;
    EXPECT_TRUE(controller->onAbilityBeforeTarget.empty());
}

TEST_F(FollowRig, WhileZoomedTheSpineBendsOnceByTheVerticalAngleAndStraightensAfter) {
    engine::Transform* spine = world.Find("Hero/Spine")->transform();
    ASSERT_EQ(rig->meSpine.get(), spine);
    rig->currentYRot = 7.0f;
    TouchInput::PressKey(KeyCode::Z);
    // Ten frames would give 20 degrees if the 2 degree bend were added each time instead of set.
    world.StepFrames(10);
    EXPECT_LT(engine::Quat::Angle(spine->localRotation, engine::Quat::Euler(2.0f, 0.0f, 0.0f)), 0.01f)
        << "7 over 3.5 degrees, not piled up frame on frame";
    TouchInput::ReleaseKey(KeyCode::Z);
    world.StepFrames(2);
    EXPECT_LT(engine::Quat::Angle(spine->localRotation, engine::Quat::identity()), 0.01f);
}

}  // namespace
}  // namespace QORToolkit
