/*
 * Checks the static NavMesh queries against one yard whose geometry gives answers that can be
 * worked out by hand. The surface keeps the default agent radius of 0.5, so walkable ground ends
 * half a unit before the floor's edges and the wall's faces. Expected numbers follow from that,
 * with a tolerance of 0.3 to cover voxels of 0.25.
 */
#include "engine/navigation/nav_mesh.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace engine {
namespace {

// A floor with a wall across its middle (open at the east end), a patch of mud (area 2)
// in the south-west and a pen of four walls in the north-west that nothing can enter.
constexpr const char* kYard = R"({"objects": [
    {"name": "Yard", "components": [{"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 64}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Wall", "transform": {"position": [-5, 1.5, 0]}, "components": [{"type": "BoxCollider", "size": [30, 3, 1]}]},
        {"name": "Mud", "transform": {"position": [-12, 0.05, -12]}, "components": [
            {"type": "BoxCollider", "size": [6, 0.1, 6]}, {"type": "NavMeshModifier", "overrideArea": true, "area": 2}]},
        {"name": "Pen", "transform": {"position": [-12, 1.5, 12]}, "components": [{"type": "MeshCollider", "boxes": [
            {"center": [0, 0, -3], "size": [7, 3, 1]}, {"center": [0, 0, 3], "size": [7, 3, 1]},
            {"center": [-3, 0, 0], "size": [1, 3, 7]}, {"center": [3, 0, 0], "size": [1, 3, 7]}]}]}]}]})";

// An area's mask bit is 1 shifted left by its number, so the plain floor, area 0, reports 1 and
// the mud, area 2, reports 4.
TEST(NavMesh, SamplePositionFindsTheNearestPointWithinTheRadiusInTheMaskedAreas) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kYard));
    struct Case {
        const char* what;
        Vector3 point;
        float radius;
        int mask;
        bool found;
        float distance;
        int areaBit;
    };
    // For the point beside the edge, the floor ends at x = 20 and the mesh at 19.5, so from x = 22
    // the distance is 2.5. The mud's top is at 0.05 + 0.05 = 0.1, the height its points use.
    const Case cases[] = {
        {"on the mesh", {5, 0, -10}, 1.0f, NavMesh::AllAreas, true, 0.0f, 1},
        {"above it, within the radius", {5, 1.5f, -10}, 2.0f, NavMesh::AllAreas, true, 1.5f, 1},
        {"above it, outside the radius", {5, 5.0f, -10}, 2.0f, NavMesh::AllAreas, false, 0.0f, 0},
        {"beside the floor's edge", {22, 0, -10}, 3.0f, NavMesh::AllAreas, true, 2.5f, 1},
        {"on the mud, all areas", {-12, 0.1f, -12}, 0.5f, NavMesh::AllAreas, true, 0.0f, 4},
        {"on the mud, its own area", {-12, 0.1f, -12}, 0.5f, 4, true, 0.0f, 4},
        {"on the mud, walkable only", {-12, 0.1f, -12}, 0.5f, 1, false, 0.0f, 0},
        {"on the floor, mud only", {5, 0, -10}, 1.0f, 4, false, 0.0f, 0},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.radius, c.mask), c.found) << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        // On a miss the distance and area in the table are only fillers and are not compared.
        if (!c.found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 0.3f) << c.what;
        EXPECT_EQ(hit.mask, c.areaBit) << c.what;
    }
}

TEST(NavMesh, PathsGoAroundWallsAndEndShortOfWhatCannotBeReached) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kYard));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -10), Vector3(0, 0, 10), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, end and at least one turn; a straight line would have just two corners.
    ASSERT_GE(path.corners.size(), 3u);
    // The wall ends at x = 10, so the path rounds it near x = 10.5: about 13.8 units to the
    // corner, 2 past the wall's end and 13.8 back, some 29.7 in all.
    EXPECT_GT(path.Length(), 28.0f) << "around the wall's east end, not 20 straight through it";
    EXPECT_NEAR(path.corners.back().z, 10.0f, 0.1f);

    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -10), Vector3(-12, 0, 12), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the pen's inside is walkable but closed";

    // The start hangs 9 units above the floor, too far to be placed on the mesh. The path still
    // holds the previous result, so the next checks also prove that a failure clears it.
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 9, -10), Vector3(0, 0, 10), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 0, -10), Vector3(0, 0, 10), 4, path)) << "no mud at the start";
}

TEST(NavMesh, RaycastStopsAtTheWallAndClosestEdgeFindsTheBoundary) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kYard));
    NavMeshHit hit;
    // True means that the ray was blocked. The wall's face is at z = -0.5 and the mesh ends at -1,
    // which is 9 units from the start.
    EXPECT_TRUE(NavMesh::Raycast(Vector3(0, 0, -10), Vector3(0, 0, 10), hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f) << "the wall's face less the agent radius";
    EXPECT_NEAR(hit.distance, 9.0f, 0.3f);
    // Runs alongside the wall and meets nothing, so the result is false and the hit position is
    // the ray's end.
    EXPECT_FALSE(NavMesh::Raycast(Vector3(0, 0, -10), Vector3(10, 0, -10), hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 10.0f, 0.01f);

    // From x = 17 the east edge at 19.5 is 2.5 away, while the wall and the south edge are about 9
    // or more.
    ASSERT_TRUE(NavMesh::FindClosestEdge(Vector3(17, 0, -10), hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 19.5f, 0.3f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.3f);
}

TEST(NavMesh, RefusesArgumentsThatAreNotFinite) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kYard));
    const float nan = std::nanf("");
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(nan, 0, 0), hit, 1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, nan, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 0, -10), Vector3(0, nan, 0), NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::Raycast(Vector3(0, 0, -10), Vector3(0, 0, INFINITY), hit, NavMesh::AllAreas));
    // One message for each of the four refused calls above, so none of them fails silently or logs
    // twice.
    EXPECT_EQ(world.log().Count("an argument is not finite or is negative"), 4);

    // Infinity is refused as a coordinate but accepted as a radius, where it means no limit; the
    // mesh here is 50 units below the point.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(5, 50, -10), hit, Mathf::Infinity, NavMesh::AllAreas))
        << "an unbounded radius finds the mesh";
}

}  // namespace
}  // namespace engine
