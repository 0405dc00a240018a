/*
 * Runs the traffic driver's timed sequence from enabling to pooling, once on a bare floor with no
 * navigation mesh and once on the city street. Both tests step the clock to just before or after
 * the waits in ActivateMe (1 s, then 2 s) and the 6 s timer of DisableMe, so a change to those
 * delays means changing the step lengths here.
 */
#include "world/m_traffic_driver.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"
#include "world/car_enter_exit.h"
#include "world/game_hero_test_world.h"

namespace world {
namespace {

// A street with no navigation mesh: the driver finds no walk target.
constexpr const char* kNoMesh = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Driver", "transform": {"position": [4, 0, 4]}, "components": [
        {"type": "CapsuleCollider", "enabled": false}, {"type": "NavMeshAgent", "enabled": false},
        {"type": "MTrafficDriver", "enabled": false, "agent": {"ref": "Driver"}}]}]})";

// The second enabling comes at 0.5 s, so its 3 s of waits end at 3.5 s; the body count is read at
// 3.6 s. The position is read at 5.6 s, before DisableMe is due.
TEST(TrafficDriver, WithNoWalkTargetHeStandsWhereHeClimbedOutWithOneBody) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kNoMesh)) << world.log().Dump();
    engine::GameObject* driver = world.Find("Driver");
    auto* climbing = driver->GetComponent<MTrafficDriver>();
    climbing->enabled = true;
    world.StepSeconds(0.5f);
    climbing->enabled = false;
    climbing->enabled = true;
    world.StepSeconds(3.1f);
    EXPECT_EQ(driver->GetComponents<engine::Rigidbody>().size(), 1u) << "one body, however often he was enabled";
    world.StepSeconds(2.0f);
    const engine::Vector3 at = driver->transform()->position();
    EXPECT_LT(engine::Vec::Distance({at.x, 0.0f, at.z}, {4.0f, 0.0f, 4.0f}), 0.1f) << "he never heads for the origin";
}

// Drops the height, so that a change in y does not count as walking.
engine::Vector3 Ground(const engine::Vector3& at) { return {at.x, 0.0f, at.z}; }

using StreetDriverTest = testing::GameHeroTest;

// On the city's street mesh the driver of a taken car stands by it for 3 s, then walks off at
// 1.5 and is pooled 6 s later.
TEST_F(StreetDriverTest, OnTheStreetMeshHeWalksOffFromThreeSecondsAndIsPooledSixSecondsLater) {
    engine::GameObject* car = world.Find("TrafficCars/TrafficCar2");
    engine::GameObject* driver = car->GetComponent<CarEnterExit>()->tDriver.get();
    ASSERT_NE(driver, nullptr);
    hub().UsedAICar = car;
    hub().CarEnteringFunction();
    world.StepSeconds(1.5f);
    const engine::Vector3 out = Ground(driver->transform()->position());
    // Reaches 2.9 s, just short of the walk.
    world.StepSeconds(1.4f);
    EXPECT_LT(engine::Vec::Distance(Ground(driver->transform()->position()), out), 0.05f) << "not before 3 s";
    // At 4.5 s he has had 1.5 s of walking, at most 2.25 units at speed 1.5.
    world.StepSeconds(1.6f);
    auto* agent = driver->GetComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(glm::length(agent->velocity()), 1.5f, 0.05f);
    EXPECT_GT(engine::Vec::Distance(Ground(driver->transform()->position()), out), 0.5f) << "walking at 4.5 s";
    // Reaches 9.1 s, just past the 3 + 6 s at which DisableMe reparents him.
    world.StepSeconds(4.6f);
    EXPECT_FALSE(driver->activeSelf());
    EXPECT_EQ(driver->transform()->parent(), hub().trafficDriverPool.get());
}

}  // namespace
}  // namespace world
