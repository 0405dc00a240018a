/*
 * Runs agents through small scenes loaded from JSON, stepping a test world frame by frame and
 * checking where their transforms end up. One scene has a wall, a ramp and a platform for path
 * finding, stopping, warping and refused calls; the other is a clear floor where agents meet. Each
 * test builds its own world, so agents and logs do not carry over, but the time scale is global
 * and has to be put back.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/object_api.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// A floor split by a wall with a gap at its east end; behind the wall a ramp climbs to a
// platform two units up, where the goal stands.
constexpr const char* kCourse = R"({"objects": [
    {"name": "Ground", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 64}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Wall", "transform": {"position": [-5, 1.5, 0]}, "components": [{"type": "BoxCollider", "size": [30, 3, 1]}]},
        {"name": "Ramp", "components": [{"type": "MeshCollider", "triangles": [
            [-1.5, 0, 1], [-1.5, 2, 9], [1.5, 2, 9], [-1.5, 0, 1], [1.5, 2, 9], [1.5, 0, 1]]}]},
        {"name": "Platform", "transform": {"position": [0, 1, 12]}, "components": [{"type": "BoxCollider", "size": [8, 2, 6]}]}]},
    {"name": "Goal", "transform": {"position": [0, 2, 12.5]}},
    {"name": "Walker", "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "NavMeshAgent", "stoppingDistance": 0.5, "speed": 4}]}]})";

// Both lookups are dereferenced unchecked, so the object must exist and hold an agent. The
// reference is good only while that object lives.
NavMeshAgent& AgentOn(testing::World& world, const char* name) {
    return *world.Find(name)->GetComponent<NavMeshAgent>();
}

// Returns a copy, so a position saved before stepping can be compared with a later one.
Vector3 At(testing::World& world, const char* name) { return world.Find(name)->transform()->position(); }

// The wall spans x from -20 to 10 on a floor that ends at 20, so the only way round is east of 10.
// The ramp rises 2 units over 8, about 14 degrees. The route is under 40 units, some 10 seconds at
// speed 4, and the loop runs 1500 frames, so the time after arrival is checked too.
TEST(NavMeshAgent, WalksAroundTheWallAndUpTheRampThenStopsWithinStoppingDistance) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCourse));
    NavMeshAgent& agent = AgentOn(world, "Walker");
    const Vector3 goal = At(world, "Goal");
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.isOnNavMesh());
    float eastmost = -100.0f;
    float before = Mathf::Infinity;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        world.StepFrames(1);
        eastmost = std::max(eastmost, At(world, "Walker").x);
        // The distance is infinite while a path is being found, which would fail the comparison.
        // Starting `before` at infinity lets the first real value pass, and 0.05 allows for small
        // corrections.
        if (!agent.pathPending()) {
            EXPECT_LE(agent.remainingDistance(), before + 0.05f) << "frame " << frame;
            before = agent.remainingDistance();
        }
    }
    EXPECT_GT(eastmost, 9.5f) << "it went through the gap, not the wall";
    const Vector3 end = At(world, "Walker");
    // The platform is 2 high and centred at y 1, so its top is at 2; an agent still on the floor
    // would be near 0.
    EXPECT_NEAR(end.y, 2.0f, 0.2f) << "it climbed the ramp";
    EXPECT_LE(glm::distance(end, goal), agent.stoppingDistance + 0.1f);
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::distance(At(world, "Walker"), end), 0.01f) << "it stays put once there";
}

// Covers four ways to hold an agent still: stopped, frozen time, a warp that drops the path, and a
// warp that is refused.
TEST(NavMeshAgent, StoppedWarpedAndFrozenAgentsDoNotWalk) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCourse));
    NavMeshAgent& agent = AgentOn(world, "Walker");
    ASSERT_TRUE(agent.SetDestination(Vector3(15, 0, -10)));
    world.StepSeconds(1.0f);
    const Vector3 walking = At(world, "Walker");
    // At acceleration 8 the agent reaches speed 4 in half a second and could cover about 3 units
    // in the first second; asking for 1 leaves plenty of room.
    EXPECT_GT(walking.x, 1.0f);

    agent.SetIsStopped(true);
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::distance(At(world, "Walker"), walking), 1e-3f) << "stopped halts it";
    EXPECT_TRUE(agent.hasPath()) << "and keeps the path";
    agent.SetIsStopped(false);
    world.StepSeconds(0.5f);
    EXPECT_GT(At(world, "Walker").x, walking.x + 0.5f);

    // The checks up to the reset are EXPECTs, which do not leave the test, so the time scale is
    // restored even when one fails.
    Time::timeScale = 0.0f;
    const Vector3 frozen = At(world, "Walker");
    world.StepSeconds(1.0f);
    EXPECT_EQ(At(world, "Walker"), frozen) << "time scale 0 freezes it";
    Time::timeScale = 1.0f;

    ASSERT_TRUE(agent.Warp(Vector3(-10, 0.4f, -15)));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    const Vector3 warped = At(world, "Walker");
    EXPECT_NEAR(warped.x, -10.0f, 0.01f);
    EXPECT_NEAR(warped.y, 0.0f, 0.2f) << "onto the mesh";
    world.StepSeconds(1.0f);
    EXPECT_LT(glm::distance(At(world, "Walker"), warped), 0.05f) << "without a path it stays";
    // 30 units above the floor, far beyond the 5 unit snapping distance.
    EXPECT_FALSE(agent.Warp(Vector3(-10, 30, -15))) << "too far from the mesh";
}

// Goes from bad arguments to a disabled agent to one lifted off the mesh, and ends by showing that
// the same agent works again once back on the floor.
TEST(NavMeshAgent, RefusesBadCallsWithAnErrorNamingTheObject) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCourse));
    NavMeshAgent& agent = AgentOn(world, "Walker");

    EXPECT_FALSE(agent.SetDestination(Vector3(std::nanf(""), 0, 0)));
    EXPECT_TRUE(world.log().Contains("NavMeshAgent.SetDestination on 'Walker': the destination is not finite"));
    // The floor ends at z 20, so this target is some 20 units from the mesh.
    EXPECT_FALSE(agent.SetDestination(Vector3(0, 0, 40))) << "beyond the snapping distance";
    ASSERT_TRUE(agent.SetDestination(Vector3(3, 0, -23))) << "3 units off the floor's edge";
    // The floor's edge is at -20 and the mesh stops about an agent's radius of 0.5 short of it, so
    // the target at -23 snaps some 3.5 units.
    EXPECT_NEAR(agent.destination().z, -19.5f, 0.3f) << "snapped onto the mesh";

    agent.enabled = false;
    world.log().Clear();
    EXPECT_FALSE(agent.SetDestination(Vector3(5, 0, -10)));
    agent.ResetPath();
    EXPECT_EQ(agent.remainingDistance(), Mathf::Infinity);
    EXPECT_FALSE(agent.isOnNavMesh());
    // SetDestination, ResetPath and remainingDistance log one error each. isOnNavMesh asks the
    // same question silently, so the count is 3, not 4.
    EXPECT_EQ(world.log().Count("on 'Walker': the agent is not enabled and placed on a navigation mesh"), 3)
        << world.log().Dump();

    agent.enabled = true;
    // Placement is not settled once on enabling: the agent is off the mesh up here and joins again
    // after it is moved down.
    world.Find("Walker")->transform()->SetPosition(Vector3(0, 10, -10));
    world.StepFrames(1);
    EXPECT_FALSE(agent.isOnNavMesh()) << "high above the floor";
    EXPECT_FALSE(agent.SetDestination(Vector3(5, 0, -10)));
    world.Find("Walker")->transform()->SetPosition(Vector3(0, 0, -10));
    world.StepFrames(1);
    EXPECT_TRUE(agent.isOnNavMesh()) << "back on the floor it joins again";
    EXPECT_TRUE(agent.SetDestination(Vector3(5, 0, -10)));
}

// Moves the transform behind the agent's back in the middle of a walk, then checks that it goes on
// from the new place to the old destination.
TEST(NavMeshAgent, FollowsItsTransformWhenMovedFromOutsideAndKeepsItsPath) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCourse));
    NavMeshAgent& agent = AgentOn(world, "Walker");
    ASSERT_TRUE(agent.SetDestination(Vector3(15, 0, -10)));
    world.StepSeconds(0.5f);
    world.Find("Walker")->transform()->SetPosition(Vector3(0, 0, -15));
    world.StepSeconds(0.5f);
    // From z -15 the way to (15, 0, -10) climbs about 0.32 in z per unit walked. Half a second at
    // speed 4 is at most 2 units, so z stays below about -14.4; had the move been ignored it would
    // still be near -10.
    EXPECT_LT(At(world, "Walker").z, -14.0f);
    EXPECT_TRUE(agent.hasPath() || agent.pathPending());
    world.StepSeconds(8.0f);
    EXPECT_LT(glm::distance(At(world, "Walker"), Vector3(15, 0, -10)), 0.3f);
}

// Two agents on a clear floor walk through each other's start.
constexpr const char* kCrossing = R"({"objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [
        {"type": "BoxCollider", "size": [30, 1, 30]}, {"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 64}]},
    {"name": "East", "transform": {"position": [6, 0, 0]}, "components": [{"type": "NavMeshAgent"}]},
    {"name": "West", "transform": {"position": [-6, 0, 0]}, "components": [{"type": "NavMeshAgent"}]},
    {"name": "North", "transform": {"position": [0, 0, 6]}, "components": [{"type": "NavMeshAgent"}]}]})";

// East and West swap places along one line, so without steering they would meet head on. Each
// walks 12 units at the default speed of 3.5, about 3.5 seconds of the 8. North gets no
// destination and stands aside.
TEST(NavMeshAgent, CrossingAgentsSteerAroundEachOther) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCrossing));
    ASSERT_TRUE(AgentOn(world, "East").SetDestination(Vector3(-6, 0, 0)));
    ASSERT_TRUE(AgentOn(world, "West").SetDestination(Vector3(6, 0, 0)));
    float closest = Mathf::Infinity;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        world.StepFrames(1);
        // Tracked on every frame, because the end positions alone would not show whether the two
        // passed through each other.
        closest = std::min(closest, glm::distance(At(world, "East"), At(world, "West")));
    }
    EXPECT_GT(closest, 0.8f) << "two radii of 0.5, less a little give";
    EXPECT_LT(glm::distance(At(world, "East"), Vector3(-6, 0, 0)), 0.3f);
    EXPECT_LT(glm::distance(At(world, "West"), Vector3(6, 0, 0)), 0.3f);
}

// One agent leaves the crowd while three are walking and another joins soon after; the remaining
// two and the newcomer must each still reach their own target.
TEST(NavMeshAgent, RemovingAnAgentMidPathLeavesTheOthersWalking) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCrossing));
    ASSERT_TRUE(AgentOn(world, "East").SetDestination(Vector3(-6, 0, 0)));
    ASSERT_TRUE(AgentOn(world, "West").SetDestination(Vector3(6, 0, 0)));
    ASSERT_TRUE(AgentOn(world, "North").SetDestination(Vector3(0, 0, -6)));
    world.StepSeconds(1.0f);
    Destroy(world.Find("West"));
    world.StepSeconds(0.5f);
    GameObject* late = world.engine().CreateGameObject("Late");
    // The position is set before the agent is added, so it joins from here and not from where the
    // object was created.
    late->transform()->SetPosition(Vector3(-6, 0, 6));
    auto* lateAgent = late->AddComponent<NavMeshAgent>();
    // No frame runs between adding the agent and this call, so it has to be placed on demand.
    ASSERT_TRUE(lateAgent->SetDestination(Vector3(6, 0, 6)));
    world.StepSeconds(8.0f);
    EXPECT_LT(glm::distance(At(world, "East"), Vector3(-6, 0, 0)), 0.3f);
    EXPECT_LT(glm::distance(At(world, "North"), Vector3(0, 0, -6)), 0.3f);
    EXPECT_LT(glm::distance(At(world, "Late"), Vector3(6, 0, 6)), 0.3f);
}

// Each row is one value outside its field's range, such as a radius of 0 where it must be greater
// than zero.
TEST(NavMeshAgent, BadSettingsFailTheLoadNamingFileObjectComponentAndField) {
    struct Case {
        const char* component;
        const char* field;
        const char* value;
    };
    for (const Case& c : {Case{"NavMeshAgent", "radius", "0"}, Case{"NavMeshAgent", "height", "-1"},
                          Case{"NavMeshAgent", "speed", "-1"}, Case{"NavMeshSurface", "agentRadius", "0"},
                          Case{"NavMeshSurface", "agentHeight", "-2"}, Case{"NavMeshSurface", "agentSlope", "90"},
                          Case{"NavMeshSurface", "tileSize", "4"}, Case{"NavMeshModifier", "area", "16"}}) {
        // A fresh world for each case keeps an earlier case's message from satisfying the log
        // check.
        testing::World world;
        // `value` is pasted in unquoted so that it reads as a JSON number; the first row gives
        // {"type": "NavMeshAgent", "radius": 0}.
        const std::string scene = std::string(R"({"objects": [{"name": "Thing", "components": [{"type": ")") +
                                  c.component + R"(", ")" + c.field + R"(": )" + c.value + "}]}]}";
        EXPECT_FALSE(world.LoadSceneJson(scene, "scenes/Bad.json")) << c.component << "." << c.field;
        const std::string expected =
            std::string("scenes/Bad.json: object 'Thing', component '") + c.component + "', field '" + c.field + "'";
        EXPECT_TRUE(world.log().Contains(expected)) << world.log().Dump();
    }
}

}  // namespace
}  // namespace engine
