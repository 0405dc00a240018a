/*
 * Drives the carrier through a simulated world instead of calling its movement methods. The
 * fixture's tests configure the Crate's component while it is off, enable it, step time and read
 * back position and state. Expected positions follow from the scene's two-second trip over ten
 * units unless a test changes them. The last test builds its own world to check how a label turns
 * with the camera.
 */
#include "combat/core/qor_object_to_destination.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_turn_to_camera.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// The carrier starts switched off, as the toolkit configures it before enabling it.
constexpr const char* kScene = R"({"name": "Yard", "objects": [
  {"name": "Crate", "components": [{"type": "QOR_ObjectToDestination", "enabled": false,
    "positionOverride": [0, 0, 10], "secondsToTarget": 2, "rotateToTarget": false}]},
  {"name": "Dock", "transform": {"position": [3, 0, 3]}},
  {"name": "Wall", "transform": {"position": [0, 0, 40]},
   "components": [{"type": "BoxCollider", "size": [10, 4, 1]}, {"type": "MeshRenderer"}]}
]})";

class ObjectToDestinationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }

    engine::Transform& crate() { return *world.Find("Crate")->transform(); }
    // Looked up afresh on each call, so a removed component shows up as null instead of a stale
    // pointer.
    QOR_ObjectToDestination* carrier() { return world.Find("Crate")->GetComponent<QOR_ObjectToDestination>(); }
    float z() { return crate().position().z; }

    engine::testing::World world;
};

TEST_F(ObjectToDestinationTest, ArrivesInItsTimeWhateverTheDistance) {
    carrier()->enabled = true;
    world.StepFrames(1);
    EXPECT_EQ(z(), 0.0f) << "the first frame computes the destination";
    world.StepSeconds(1.0f);
    EXPECT_NEAR(z(), 5.0f, 1e-3f);
    // At about 1.85 s the crate is near z 9.25, still 0.75 away.
    world.StepSeconds(0.85f);
    EXPECT_TRUE(carrier()->enabled) << "not yet within 0.6";
    world.StepSeconds(0.05f);
    EXPECT_FALSE(carrier()->enabled) << "within 0.6 at about 1.88 s";
    // The tolerance leaves room for the frame that crosses 9.4 to run slightly past it.
    EXPECT_NEAR(z(), 9.4f, 0.1f);
}

TEST_F(ObjectToDestinationTest, TheWorldOriginIsADestination) {
    // Moved before enabling, since OnEnable records the start.
    crate().SetPosition({0, 0, 10});
    carrier()->positionOverride = engine::Vector3(0.0f);
    // Over ten units this demands 99.9% of the trip, so the check cannot pass on the default 0.6
    // radius.
    carrier()->stopDistance = 0.01f;
    carrier()->enabled = true;
    world.StepSeconds(2.1f);
    EXPECT_LT(engine::Vec::Distance(crate().position(), engine::Vector3(0.0f)), 0.01f);
    EXPECT_FALSE(carrier()->enabled);
}

TEST_F(ObjectToDestinationTest, WithoutADestinationNothingMoves) {
    carrier()->positionOverride.reset();
    carrier()->enabled = true;
    world.StepSeconds(1.0f);
    EXPECT_EQ(crate().position(), engine::Vector3(0.0f));
    EXPECT_TRUE(carrier()->enabled) << "it keeps looking for one";
    // lerpTime has not advanced while there was no destination, so the trip starts in full now.
    // Dock is about 4.24 away, which comes within 0.6 after roughly 1.72 s.
    carrier()->destinationObj = world.Find("Dock");
    world.StepSeconds(2.1f);
    EXPECT_LT(engine::Vec::Distance(crate().position(), {3, 0, 3}), 0.6f);
}

TEST_F(ObjectToDestinationTest, NoTravelTimeFinishesAtOnceWithoutMovingOrParenting) {
    carrier()->secondsToTarget = 0.0f;
    carrier()->destinationParent = world.Find("Dock")->transform();
    carrier()->enabled = true;
    // The first frame computes the destination and the second arrives.
    world.StepFrames(2);
    EXPECT_FALSE(carrier()->enabled);
    EXPECT_EQ(crate().position(), engine::Vector3(0.0f));
    EXPECT_EQ(crate().parent(), nullptr);
}

TEST_F(ObjectToDestinationTest, TravelDelayHoldsTheStart) {
    carrier()->travelDelay = 0.5f;
    carrier()->enabled = true;
    world.StepSeconds(0.45f);
    EXPECT_TRUE(carrier()->waitingOnTravelDelay);
    int frames = 0;
    // The cap keeps a delay that never ends from hanging the test.
    while (carrier()->waitingOnTravelDelay && frames < 10) {
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "the delay ends at 0.5 s";
    // The delay call and the LateUpdate that computes the destination fall in the same frame; that
    // LateUpdate returns before moving, which is why z is still 0.
    EXPECT_TRUE(carrier()->destinationPosition.has_value()) << "computed on the first free frame";
    EXPECT_EQ(z(), 0.0f);
    world.StepFrames(1);
    EXPECT_GT(z(), 0.0f) << "moving from the next";
}

TEST_F(ObjectToDestinationTest, ArrivalParentsHoversAndRemoves) {
    carrier()->positionOverride.reset();
    carrier()->destinationObj = world.Find("Dock");
    carrier()->destinationParent = world.Find("Dock")->transform();
    carrier()->hoverOnSpot = true;
    carrier()->hoverDistance = 0.25f;
    carrier()->removeScript = true;
    carrier()->enabled = true;
    // Long enough to arrive and then let the hover run, so the height is left unchecked.
    world.StepSeconds(2.2f);
    EXPECT_EQ(crate().parent(), world.Find("Dock")->transform());
    EXPECT_EQ(crate().localPosition.x, 0.0f);
    EXPECT_EQ(crate().localPosition.z, 0.0f) << "at the parent's origin, the hover moving it only up and down";
    auto* hover = world.Find("Crate")->GetComponent<QOR_Hover>();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->hoverDistance, 0.25f);
    EXPECT_TRUE(hover->enabled);
    EXPECT_EQ(carrier(), nullptr) << "removed, not just switched off";
}

TEST_F(ObjectToDestinationTest, StopsAtAWallWhenAskedTo) {
    // The overlap probe gives up when the object has no collider of its own. The wall counts as
    // environment through its MeshRenderer, as its name and tag do not match.
    world.Find("Crate")->AddComponent("BoxCollider");
    carrier()->positionOverride = engine::Vector3(0, 0, 80);
    carrier()->secondsToTarget = 4.0f;
    carrier()->stopMovementToDestinationOnCollision = true;
    carrier()->enabled = true;
    world.StepSeconds(4.0f);
    EXPECT_FALSE(carrier()->enabled);
    // A trip that ignored the wall would also be switched off by now, close to z 80, so these
    // bounds are what prove the early stop.
    EXPECT_GT(z(), 35.0f);
    EXPECT_LT(z(), 40.0f) << "stopped before the wall";
}

// The expected facing comes from the camera's rotation alone; the direction from label to camera
// does not enter, which the label's off-centre position makes visible.
TEST(TurnToCamera, FacesBackAtTheCameraAndRollsWithIt) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Street", "objects": [
      {"name": "Camera", "tag": "MainCamera", "transform": {"rotation": [0, 40, 30]}, "components": [{"type": "Camera"}]},
      {"name": "Label", "transform": {"position": [2, 1, 5]}, "components": [{"type": "QOR_TurnToCamera"}]}
    ]})"));
    world.StepFrames(1);
    const engine::Quaternion camera = world.Find("Camera")->transform()->rotation();
    const engine::Transform& label = *world.Find("Label")->transform();
    // Comparing directions avoids the ambiguity of q and -q, which describe the same rotation.
    EXPECT_NEAR(engine::Vec::Distance(label.forward(), camera * engine::Vector3(0, 0, -1)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Vec::Distance(label.up(), camera * engine::Vector3(0, 1, 0)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace QORToolkit
