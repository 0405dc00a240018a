#include "world/m_traffic_driver.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/vec.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"

namespace world {
namespace {

// A street with no navigation mesh: the driver finds no walk target.
constexpr const char* kNoMesh = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Driver", "transform": {"position": [4, 0, 4]}, "components": [
        {"type": "CapsuleCollider", "enabled": false}, {"type": "NavMeshAgent", "enabled": false},
        {"type": "MTrafficDriver", "enabled": false, "agent": {"ref": "Driver"}}]}]})";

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

}  // namespace
}  // namespace world
