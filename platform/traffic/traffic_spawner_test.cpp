/*
 * Runs the spawner in a small simulated world and checks its counts as time passes. drivingCount
 * tells how many cars are in traffic, while the number of children under the spawner tells how
 * many were ever made; comparing the two shows whether cars are reused or copied. The scene leaves
 * checkInterval at its default of one second, so stepping one second lets a repeating check run.
 */
#include "platform/traffic/traffic_spawner.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/traffic/traffic_ai.h"

namespace platform {
namespace {

// A loop of eight points 40 m apart around the origin; the player stands at its corner.
constexpr const char* kCity = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [600, 1, 600]}]},
    {"name": "Ring", "components": [{"type": "TrafficRoute", "waypoints": [
        {"ref": "Ring/P0"}, {"ref": "Ring/P1"}, {"ref": "Ring/P2"}, {"ref": "Ring/P3"},
        {"ref": "Ring/P4"}, {"ref": "Ring/P5"}, {"ref": "Ring/P6"}, {"ref": "Ring/P7"}]}],
     "children": [
        {"name": "P0", "transform": {"position": [0, 0, 0]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P1", "transform": {"position": [0, 0, 40]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P2", "transform": {"position": [0, 0, 80]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P3", "transform": {"position": [40, 0, 80]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P4", "transform": {"position": [80, 0, 80]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P5", "transform": {"position": [80, 0, 40]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P6", "transform": {"position": [80, 0, 0]}, "components": [{"type": "TrafficWaypoint"}]},
        {"name": "P7", "transform": {"position": [40, 0, 0]}, "components": [{"type": "TrafficWaypoint"}]}]},
    {"name": "Player", "transform": {"position": [0, 0, 0]}},
    {"name": "Spawner", "components": [{"type": "TrafficSpawner", "amount": 3, "carTemplates": [{"template": "TrafficCar"}],
        "routes": [{"ref": "Ring"}], "player": {"ref": "Player"}, "spawnDistance": 150, "despawnDistance": 200}]}]})";

// Each test gets its own world with the scene freshly loaded. The farthest route point is about
// 113 m from the player, inside the spawn distance of 150, so the whole loop can be filled at the
// start.
class Spawner : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kCity)) << world.log().Dump(); }
    TrafficSpawner& spawner() { return *world.Find("Spawner")->GetComponent<TrafficSpawner>(); }
    int Children() { return world.Find("Spawner")->transform()->childCount(); }

    engine::testing::World world;
};

TEST_F(Spawner, FillsItsRouteWithItsAmountOfCarsOnFreePoints) {
    // The first check is set to run without delay, and a single pass places all three cars.
    world.StepFrames(2);
    EXPECT_EQ(spawner().drivingCount(), 3);
    EXPECT_EQ(Children(), 3);
    for (engine::Transform* car : world.Find("Spawner")->transform()->children()) {
        for (engine::Transform* other : world.Find("Spawner")->transform()->children()) {
            // A car is 0 m from itself, which would fail the distance check.
            if (car == other) continue;
            EXPECT_GE(glm::distance(car->position(), other->position()), spawner().freeRadius);
        }
    }
    world.StepSeconds(5.0f);
    EXPECT_EQ(Children(), 3) << "a full road asks for no more";
    // Progress above zero shows that the cars were given a route and really drive, not just stand
    // on their points.
    for (engine::Transform* car : world.Find("Spawner")->transform()->children())
        EXPECT_GT(car->GetComponent<TrafficAI>()->progress(), 0.0f);
}

TEST_F(Spawner, ALowerAmountTakesBackCarsAndReusesThemLater) {
    world.StepFrames(2);
    spawner().amount = 1;
    world.StepSeconds(1.0f);
    EXPECT_EQ(spawner().drivingCount(), 1) << "with no camera, no car is in view";
    // Cars taken back are switched off, not destroyed, so they remain children.
    EXPECT_EQ(Children(), 3);
    spawner().amount = 3;
    world.StepSeconds(1.0f);
    EXPECT_EQ(spawner().drivingCount(), 3);
    EXPECT_EQ(Children(), 3) << "the switched-off cars came back";
}

TEST_F(Spawner, TakesBackCarsFarFromThePlayerAndReturnsCarsLeftByTheHero) {
    world.StepFrames(2);
    // The nearest route point is now 920 m away, beyond both the despawn and the spawn distance,
    // so the road empties and stays empty.
    world.Find("Player")->transform()->SetPosition(engine::Vector3(1000.0f, 0.0f, 0.0f));
    world.StepSeconds(1.0f);
    EXPECT_EQ(spawner().drivingCount(), 0) << "none in reach, and no point in reach to fill";

    world.Find("Player")->transform()->SetPosition(engine::Vector3(0.0f));
    world.StepSeconds(1.0f);
    ASSERT_EQ(spawner().drivingCount(), 3);
    TrafficAI& taken = *world.Find("Spawner")->transform()->GetChild(0)->GetComponent<TrafficAI>();
    // The car stays switched on but leaves the traffic, so it is neither counted as driving nor
    // free for reuse. The spawner has to make a fourth one.
    taken.Disable(false, false);
    world.StepSeconds(1.0f);
    EXPECT_EQ(spawner().drivingCount(), 3) << "a car taken out of the traffic is made up for";
    EXPECT_EQ(Children(), 4);
    // Once switched off it is the only free car under the spawner, and raising the amount to 4
    // calls for exactly one more, so this car must be the one that returns.
    taken.gameObject()->SetActive(false);
    spawner().amount = 4;
    world.StepSeconds(1.0f);
    EXPECT_TRUE(taken.gameObject()->activeSelf()) << "handed back switched off, it drives again";
    EXPECT_TRUE(taken.inTraffic());
}

}  // namespace
}  // namespace platform
