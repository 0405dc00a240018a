/*
 * Loads small scenes from JSON, changes them and checks what the surface bakes, through mesh
 * queries and the tilesBuilt counter. Most scenes are flat floors whose top lies at height 0, so a
 * point with y = 0 is on the mesh exactly where the floor was baked and nothing blocks it. The
 * counter tells a partial rebake from a full one, and each test builds its own World so that
 * meshes and log lines do not carry over.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// The radius of 0.3 allows for the small error of a voxel bake, yet is short enough that a point
// in the middle of a wall or a missing floor finds nothing.
bool OnMesh(const Vector3& point, int mask = NavMesh::AllAreas) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(point, hit, 0.3f, mask);
}

// A corridor of 8-unit tiles: a wall across the floor with one gap, closed by a gate.
constexpr const char* kGate = R"({"objects": [
    {"name": "Site", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 32}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "WestWall", "transform": {"position": [-11, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [18, 3, 1]}]},
        {"name": "EastWall", "transform": {"position": [11, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [18, 3, 1]}]},
        {"name": "Gate", "transform": {"position": [0, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [4.5, 3, 1]}]}]}]})";

// The walls leave a gap from x = -2 to 2, and the gate spans -2.25 to 2.25, so it overlaps both
// walls and shuts the way completely.
TEST(NavMeshSurface, MovingBakedSceneryRebakesOnlyTheTilesItTouched) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kGate));
    auto& surface = *world.Find("Site")->GetComponent<NavMeshSurface>();
    // Asking for the mesh bakes it, which has to come before the counter is read as the baseline.
    ASSERT_TRUE(surface.hasNavMesh());
    const int baked = surface.tilesBuilt();
    // A tile is 32 voxels of 0.25, or 8 units, so a floor of 40 has 5 tiles a side and 25 in all.
    EXPECT_EQ(baked, 25) << "40 units of floor in tiles of 8";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the gate is shut";

    // The gate moves from z = 1 to z = -6, clear of the gap but still on the floor, so one tile
    // area has to open up and another has to be blocked.
    world.Find("Gate")->transform()->SetPosition(Vector3(0, 1.5f, -6));
    world.StepFrames(1);
    const int rebaked = surface.tilesBuilt() - baked;
    // Counted from the floor's edge at -20, tile lines fall at z = -12, -4 and 4, so the two
    // places lie in different tiles and at least two must be baked again.
    EXPECT_GE(rebaked, 2);
    EXPECT_LE(rebaked, 9) << "the tiles around the old and the new place only";
    // Starts at z = -2 rather than -5, because the moved gate's face at -5.5 less the agent radius
    // of 0.5 puts the mesh edge right at -5.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -2), Vector3(0, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << "through the open gap";
    EXPECT_FALSE(OnMesh(Vector3(0, 0, -6))) << "the gate stands here now";

    // Guards against a surface that keeps seeing the same move as new and rebakes every frame.
    world.StepFrames(5);
    EXPECT_EQ(surface.tilesBuilt() - baked, rebaked) << "nothing moved since";
    world.Find("EastWall")->SetActive(false);
    world.StepFrames(1);
    // The point is the middle of the wall's footprint, where the floor beneath becomes walkable
    // only once the wall is gone.
    EXPECT_TRUE(OnMesh(Vector3(11, 0, 1))) << "a wall turned off is baked away";
}

// After frames in which nothing changed, the gate taken out of play without a move is still
// baked away, whichever way it went.
TEST(NavMeshSurface, SceneryTakenOutOfPlayAfterQuietFramesIsBakedAway) {
    struct Case {
        const char* label;
        // A plain function pointer, so the lambdas below cannot capture and are handed the world
        // instead.
        void (*change)(testing::World&);
    };
    const Case cases[] = {
        {"collider disabled", [](testing::World& w) { w.Find("Gate")->GetComponent<BoxCollider>()->enabled = false; }},
        {"object off", [](testing::World& w) { w.Find("Gate")->SetActive(false); }},
        {"parent off", [](testing::World& w) { w.Find("Site/Hinge")->SetActive(false); }},
        {"destroyed", [](testing::World& w) { w.engine().Destroy(w.Find("Gate")); }},
        {"collider destroyed",
         [](testing::World& w) { w.engine().Destroy(w.Find("Gate")->GetComponent<BoxCollider>()); }},
    };
    for (const Case& c : cases) {
        testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(kGate));
        // The gate is put under a new hinge so that the "parent off" case can switch off an
        // ancestor and leave the gate's own active flag alone.
        GameObject* hinge = world.engine().CreateGameObject("Hinge");
        hinge->transform()->SetParent(world.Find("Site")->transform(), false);
        world.Find("Gate")->transform()->SetParent(hinge->transform(), true);
        // Lets the new parenting settle, so that the later rebake can come only from the change
        // under test and not from a move still waiting to be noticed.
        world.StepFrames(5);
        NavMeshPath path;
        // Proves that the gate still blocks the gap after it was given a new parent; otherwise the
        // complete path at the end would show nothing.
        ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), NavMesh::AllAreas, path));
        ASSERT_EQ(path.status, NavMeshPathStatus::PathPartial) << c.label;
        c.change(world);
        // The second frame gives the surface a chance to notice what was destroyed at the end of
        // the first.
        world.StepFrames(2);  // a destroy is carried out at the end of the frame
        ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << c.label;
    }
}

// Sizes whose voxel counts would not fit an int are refused at load, naming the field; a floor
// too wide for its voxels is refused at bake with the tile count, however large.
TEST(NavMeshSurface, SizesOutOfBoundsAreRefused) {
    // The settings are pasted in as raw JSON members after the type, so they need their own quotes
    // and, if several, commas between them.
    const auto scene = [](const std::string& settings, const std::string& floor) {
        return R"({"objects": [{"name": "Site", "components": [{"type": "NavMeshSurface", )" + settings +
               R"(}], "children": [{"name": "Floor", "components": [{"type": "BoxCollider", "size": )" + floor +
               R"(}]}]}]})";
    };
    // Two rows spell out the whole message to check how the bounds are printed; the others check
    // only that the right field is named.
    const std::pair<const char*, const char*> refused[] = {
        {R"("agentRadius": 1e30)", "field 'agentRadius': must be a finite number from 0.01 to 100"},
        {R"("agentRadius": 0.000001)", "field 'agentRadius'"},
        {R"("agentHeight": 1e9)", "field 'agentHeight'"},
        {R"("agentClimb": 500)", "field 'agentClimb'"},
        {R"("voxelSize": 0.00001)", "field 'voxelSize': must be a finite number from 0.01 to 10"},
        {R"("minRegionArea": 1e12)", "field 'minRegionArea'"},
    };
    // A fresh world for each row keeps the log apart: the second agentRadius row would otherwise
    // pass on the message left by the first.
    for (const auto& [settings, line] : refused) {
        testing::World world;
        EXPECT_FALSE(world.LoadSceneJson(scene(settings, "[10, 1, 10]"))) << settings;
        EXPECT_TRUE(world.log().Contains(line)) << settings << "\n" << world.log().Dump();
    }
    testing::World world;
    // Each setting is within its own bounds, so loading succeeds and only the bake can refuse. A
    // tile is 16 voxels of 0.01, or 0.16 units, and 1,000,000 / 0.16 is 6,250,000 tiles a side, to
    // which the logged count adds one. The product of the two sides is far beyond an int.
    ASSERT_TRUE(world.LoadSceneJson(scene(R"("voxelSize": 0.01, "tileSize": 16)", "[1000000, 1, 1000000]")));
    // This query sets off the bake, so it has to come before the log is searched.
    EXPECT_FALSE(world.Find("Site")->GetComponent<NavMeshSurface>()->hasNavMesh());
    EXPECT_TRUE(world.log().Contains("6250001 x 6250001 tiles are too many")) << world.log().Dump();
}

// The gate hangs from a hinge: moving the hinge moves the gate, and a write that leaves a
// piece where it stands rebakes nothing.
TEST(NavMeshSurface, SceneryMovedThroughItsParentRebakesAndAnUnchangedWriteDoesNot) {
    testing::World world;
    const char* scene = R"({"objects": [
    {"name": "Site", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 32}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "WestWall", "transform": {"position": [-11, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [18, 3, 1]}]},
        {"name": "EastWall", "transform": {"position": [11, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [18, 3, 1]}]},
        {"name": "Hinge", "children": [
            {"name": "Gate", "transform": {"position": [0, 1.5, 1]}, "components": [{"type": "BoxCollider", "size": [4.5, 3, 1]}]}]}]}]})";
    ASSERT_TRUE(world.LoadSceneJson(scene));
    auto& surface = *world.Find("Site")->GetComponent<NavMeshSurface>();
    ASSERT_TRUE(surface.hasNavMesh());
    const int baked = surface.tilesBuilt();
    Transform& gateAt = *world.Find("Site/Hinge/Gate")->transform();
    // Assigns the position it already has: a write takes place but the gate does not move, so the
    // counter must stay put.
    gateAt.localPosition = Vector3(gateAt.localPosition);
    world.StepFrames(1);
    EXPECT_EQ(surface.tilesBuilt(), baked);
    // The gate sits at z = 1 under the hinge, so this carries it to z = -6 without writing to its
    // own transform.
    world.Find("Site/Hinge")->transform()->localPosition.z = -7.0f;
    world.StepFrames(1);
    EXPECT_GT(surface.tilesBuilt(), baked);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -2), Vector3(0, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

// The floors are 10 wide and 20 apart, which leaves 10 units between them, so a sample at the
// centre of one cannot be answered by its neighbour.
TEST(NavMeshSurface, CollectsOnlyTheStillSolidCollidersItIsAskedFor) {
    // The text breaks off inside the collectObjects string so that each mode's name can be put
    // between the two halves.
    const std::string head = R"({"objects": [
        {"name": "Surface", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "collectObjects": ")";
    const char* rest = R"("}], "children": [
            {"name": "Own", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]}]},
        {"name": "Marked", "transform": {"position": [20, -0.5, 0]}, "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "NavMeshModifier"}]},
        {"name": "Plain", "transform": {"position": [40, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Ignored", "transform": {"position": [60, -0.5, 0]}, "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "NavMeshModifier", "ignoreFromBuild": true}]},
        {"name": "Trigger", "transform": {"position": [80, -0.5, 0]}, "components": [
            {"type": "BoxCollider", "size": [10, 1, 10], "isTrigger": true}]},
        {"name": "Falling", "transform": {"position": [100, -0.5, 0]}, "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "Rigidbody", "useGravity": false}]},
        {"name": "Blocked", "transform": {"position": [120, -0.5, 0]}, "components": [
            {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "NavMeshModifier", "overrideArea": true, "area": 1}]}]})";
    struct Case {
        const char* mode;
        bool own, marked, plain;
    };
    // The surface's own child has no modifier, so MarkedWithModifier leaves it out even though it
    // is the surface's child.
    for (const Case& c : {Case{"All", true, true, true}, Case{"Children", true, false, false},
                          Case{"MarkedWithModifier", false, true, false}}) {
        testing::World world;
        const std::string text = head + c.mode + rest;
        ASSERT_TRUE(world.LoadSceneJson(text)) << world.log().Dump();
        EXPECT_EQ(OnMesh(Vector3(0, 0, 0)), c.own) << c.mode;
        EXPECT_EQ(OnMesh(Vector3(20, 0, 0)), c.marked) << c.mode;
        EXPECT_EQ(OnMesh(Vector3(40, 0, 0)), c.plain) << c.mode;
        // These stay out in every mode: ignored by its modifier, a trigger, under a moving
        // Rigidbody, and baked as the blocking area 1. The first and last do carry a modifier, so
        // being marked is not enough.
        for (float x : {60.0f, 80.0f, 100.0f, 120.0f}) EXPECT_FALSE(OnMesh(Vector3(x, 0, 0))) << c.mode << " " << x;
    }
}

// Both surfaces collect only their children, so each mesh holds a single floor and losing one
// cannot be hidden by the other.
TEST(NavMeshSurface, ASecondSurfaceBakesItsOwnMeshAndDisablingOneTakesItAway) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Near", "components": [{"type": "NavMeshSurface", "collectObjects": "Children"}], "children": [
            {"name": "A", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]}]},
        {"name": "Far", "components": [{"type": "NavMeshSurface", "collectObjects": "Children"}], "children": [
            {"name": "B", "transform": {"position": [50, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]}]},
        {"name": "Walker", "transform": {"position": [50, 0, 0]}, "components": [{"type": "NavMeshAgent"}]}]})"));
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
    EXPECT_TRUE(OnMesh(Vector3(50, 0, 0)));
    auto& walker = *world.Find("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(walker.isOnNavMesh());
    world.Find("Far")->GetComponent<NavMeshSurface>()->enabled = false;
    // No frame is stepped after the surface is disabled: the very next query must already miss its
    // mesh.
    EXPECT_FALSE(OnMesh(Vector3(50, 0, 0)));
    EXPECT_FALSE(walker.isOnNavMesh()) << "its mesh is gone";
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace engine
