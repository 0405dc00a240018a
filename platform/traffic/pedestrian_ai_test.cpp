/*
 * Walks one pedestrian over a navigation mesh and checks that it follows its route, stops when
 * told to and leaves the scene when switched off. The fixture loads the yard afresh for each test,
 * which then steps the world and reads the walker's position, the log, or whether the walker can
 * still be found. The walker names no route, so every test also relies on it joining one by
 * itself.
 */
#include "platform/traffic/pedestrian_ai.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/traffic/pedestrian_controller.h"

namespace platform {
namespace {

// A yard with a wall across its middle, open at the east end; a pedestrian route from the
// south side to the north side and back.
constexpr const char* kYard = R"({"objects": [
    {"name": "Yard", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 64}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Wall", "transform": {"position": [-5, 1.5, 0]}, "components": [{"type": "BoxCollider", "size": [30, 3, 1]}]}]},
    {"name": "Walk", "components": [{"type": "TrafficRoute", "loop": false, "forPedestrians": true,
        "waypoints": [{"ref": "Walk/South"}, {"ref": "Walk/North"}, {"ref": "Walk/Away"}]}],
     "children": [
        {"name": "South", "transform": {"position": [-10, 0, -8]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "North", "transform": {"position": [-10, 0, 8]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "Away", "transform": {"position": [-10, 0, 300]}, "components": [{"type": "TrafficWaypoint"}]}]},
    {"name": "Walker", "tag": "TrafficCar", "layer": "Pedestrian", "transform": {"position": [-10, 0, -8]},
     "components": [{"type": "PedestrianController", "walkSpeed": 3}, {"type": "PedestrianAI"}]}]})";

// `At` and `ai` dereference what `Find` returns, which is null once the walker's object is
// switched off. Neither may be called after that, so the closing checks use `Find` directly.
class Pedestrians : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kYard)) << world.log().Dump(); }
    engine::Vector3 At() { return world.Find("Walker")->transform()->position(); }
    PedestrianAI& ai() { return *world.Find("Walker")->GetComponent<PedestrianAI>(); }

    engine::testing::World world;
};

TEST_F(Pedestrians, WalkTheirRouteAroundWallsOnTheMeshAndTurnBackAtItsEnd) {
    float east = -100.0f;
    bool reachedNorth = false;
    // 300 rounds of 6 frames make 30 seconds at 1/60 second a frame, or up to 90 units at speed 3.
    // The wall runs from x = -20 to 10, so one way round its open end is about 43 units: time
    // enough to reach the north point and be south of the wall again.
    for (int i = 0; i < 30 * 10; ++i) {
        world.StepFrames(6);
        east = std::max(east, At().x);
        EXPECT_FALSE(At().x < 10.0f && std::abs(At().z) < 0.5f) << "never through the wall, at " << At().x;
        reachedNorth = reachedNorth || glm::distance(At(), engine::Vector3(-10, 0, 8)) < 1.5f;
    }
    EXPECT_TRUE(reachedNorth);
    EXPECT_GT(east, 10.0f) << "it went round the wall's open end";
    EXPECT_TRUE(world.log().Contains("route point 2 of 'Walk' is off the navigation mesh"));
    EXPECT_EQ(world.log().Count("is off the navigation mesh"), 1) << "logged once";
    EXPECT_LT(At().z, 0.0f) << "skipping the point off the mesh, it turned back south";
}

TEST_F(Pedestrians, StopWhenDisabled) {
    world.StepSeconds(2.0f);
    // Two seconds at speed 3 allow 6 units at most; asking for 3 leaves room for the start and
    // shows that it was moving before the stop.
    ASSERT_GT(glm::distance(At(), engine::Vector3(-10, 0, -8)), 3.0f);
    world.Find("Walker")->GetComponent<PedestrianController>()->enabled = false;
    engine::Vector3 stood = At();
    world.StepSeconds(1.0f);
    EXPECT_EQ(At(), stood);
    world.Find("Walker")->GetComponent<PedestrianController>()->enabled = true;
    world.StepSeconds(1.0f);
    EXPECT_GT(glm::distance(At(), stood), 2.0f) << "and walk on when enabled";

    ai().Disable(false, false);
    EXPECT_FALSE(ai().inTraffic());
    stood = At();
    world.StepSeconds(2.0f);
    EXPECT_EQ(At(), stood);
    EXPECT_TRUE(world.Find("Walker") != nullptr);
    // The immediate form acts inside the call, so no frame is stepped before the check.
    ai().Disable(true, true);
    EXPECT_EQ(world.Find("Walker"), nullptr) << "the object-disabling option switches it off";
}

TEST_F(Pedestrians, ADisabledPedestrianOutOfViewIsSwitchedOff) {
    ai().Disable(true, false);
    // The delayed form is carried out in the component's update, so it needs this one frame.
    world.StepFrames(1);
    EXPECT_EQ(world.Find("Walker"), nullptr) << "no camera shows it";
}

}  // namespace
}  // namespace platform
