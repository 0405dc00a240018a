/*
 * Loads small scenes from JSON and checks terrain from the outside: which one is active, where
 * rays and bodies meet the surface, which data is refused and that a resource can supply the
 * heights. Ground builds the object and Scene wraps it. Several tests compare the physics shape
 * with SampleHeight, so the two must describe the same surface.
 */
#include "engine/physics/terrain_collider.h"

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// A 3 x 3 grid over 4 x 4 m at (10, 0, 10), its heights 0 to 8 row by row.
std::string Ground(const std::string& name = "Ground", const std::string& extra = "",
                   const std::string& heights = "[0, 1, 2, 3, 4, 5, 6, 7, 8]") {
    // Doubled braces are literal ones to fmt. The extra text lands after the heights, so it must
    // start with a comma, and a key repeated there has to override the earlier one for the refusal
    // cases to work.
    return fmt::format(R"({{"name": "{}", "transform": {{"position": [10, 0, 10]}}, "components": [
        {{"type": "Terrain"}},
        {{"type": "TerrainCollider", "heightmapResolution": 3, "size": [4, 1, 4], "heights": {}{}}}]}})",
                       name, heights, extra);
}

std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

TEST(TerrainTest, TheActiveTerrainIsTheLastEnabled) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(R"({"name": "Empty"})")));
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);

    ASSERT_TRUE(world.LoadSceneJson(Scene(Ground("First") + "," + Ground("Second"))));
    GameObject* first = world.Find("First");
    GameObject* second = world.Find("Second");
    ASSERT_NE(Terrain::activeTerrain(), nullptr);
    EXPECT_EQ(Terrain::activeTerrain()->gameObject(), second);
    second->GetComponent<Terrain>()->enabled = false;
    EXPECT_EQ(Terrain::activeTerrain()->gameObject(), first) << "the one enabled before takes over";
    first->GetComponent<Terrain>()->enabled = false;
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);

    // Enabled again in the same order, so Second is active when it is destroyed and First has to
    // take over.
    first->GetComponent<Terrain>()->enabled = true;
    second->GetComponent<Terrain>()->enabled = true;
    Destroy(second);
    // The frame lets the destruction go through before the active terrain is read.
    world.StepFrames(1);
    EXPECT_EQ(Terrain::activeTerrain()->gameObject(), first);
}

TEST(TerrainTest, RaysMeetTheInterpolatedSurfaceAndBodiesRestOnIt) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(Ground())));
    world.StepFrames(1);
    // Samples stand 2 m apart, and these heights form a plane: column + 3 * row. The point (13,
    // 11) is 3 and 1 m into the grid, so column 1.5 and row 0.5 give 1.5 + 1.5 = 3.
    const struct {
        float x, z, height;
    } cases[] = {{10, 10, 0}, {12, 10, 1}, {13.9f, 13.9f, 7.8f}, {11, 11, 2},
                 {13, 11, 3}, {11, 13, 5}, {12.5f, 12.5f, 5}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 20, c.z}, {0, -1, 0}, hit)) << c.x << "," << c.z;
        EXPECT_NEAR(hit.point.y, c.height, 1e-3f) << c.x << "," << c.z;
        EXPECT_EQ(hit.collider->gameObject(), world.Find("Ground"));
        EXPECT_NEAR(world.Find("Ground")->GetComponent<TerrainCollider>()->SampleHeight({c.x, 0, c.z}), c.height,
                    1e-3f);
    }
    // The grid starts at x = 10, so this ray passes 1 m outside its edge.
    EXPECT_FALSE(Physics::Raycast({9, 20, 10}, {0, -1, 0}, 40.0f)) << "off the grid";
    // The slope brings the surface nearer than the vertical gap: 0.3 m above it is about 0.16 m
    // away, within the radius, while 1.5 m above is about 0.8 m away, beyond it.
    EXPECT_TRUE(Physics::CheckSphere({11, 2.3f, 11}, 0.5f)) << "just above the slope at height 2";
    EXPECT_FALSE(Physics::CheckSphere({11, 3.5f, 11}, 0.5f));
}

TEST(TerrainTest, ABallDroppedIntoAHollowComesToRestInIt) {
    testing::World world;
    // Only the middle sample, at (12, 12), is low. The ball starts 0.3 m and 0.2 m off it, so it
    // has to roll in.
    ASSERT_TRUE(world.LoadSceneJson(Scene(Ground("Ground", "", "[2, 2, 2, 2, 0, 2, 2, 2, 2]") + R"(,
        {"name": "Ball", "transform": {"position": [12.3, 6, 11.8]},
         "components": [{"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody"}]})")));
    world.StepSeconds(6.0f);
    const Vector3 rest = world.Find("Ball")->transform()->position();
    EXPECT_NEAR(rest.x, 12.0f, 0.5f);
    EXPECT_NEAR(rest.z, 12.0f, 0.5f);
    // Sampled under the ball's final place, since it may settle a little off the middle. The
    // bounds below leave room around its 0.5 m radius.
    const float ground = world.Find("Ground")->GetComponent<TerrainCollider>()->SampleHeight(rest);
    EXPECT_GT(rest.y, ground + 0.2f) << "on the surface, not through it";
    EXPECT_LT(rest.y, ground + 0.6f);
    EXPECT_LT(glm::length(world.Find("Ball")->GetComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST(TerrainTest, BadHeightDataIsRefusedNamingTheField) {
    // The cases are one sample short, a height above the largest float (about 3.4e38), a zero
    // side, and resolutions just outside 2 to 4097. A single height doesn't fit 4098 either, but
    // the resolution is checked first and is the field named.
    const struct {
        std::string extra;
        std::string heights;
        const char* field;
    } cases[] = {{"", "[0, 1, 2, 3, 4, 5, 6, 7]", "heights"},
                 {"", "[0, 1, 2, 3, 4, 5, 6, 7, 1e39]", "heights"},
                 {R"(, "size": [0, 1, 4])", "[0, 1, 2, 3, 4, 5, 6, 7, 8]", "size"},
                 {R"(, "heightmapResolution": 1)", "[0]", "heightmapResolution"},
                 {R"(, "heightmapResolution": 4098)", "[0]", "heightmapResolution"}};
    for (const auto& c : cases) {
        testing::World world;
        const auto result = world.LoadSceneJson(Scene(Ground("Ground", c.extra, c.heights)));
        ASSERT_FALSE(result) << c.field;
        // Looking for the field's name keeps a load that failed for some other reason from
        // passing.
        EXPECT_NE(result.error().find(c.field), std::string::npos) << result.error();
    }
}

TEST(TerrainTest, HeightsMayComeFromAResource) {
    testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(Scene(R"({"name": "Ground", "components": [
        {"type": "TerrainCollider", "terrainData": {"asset": "Terrain/ArenaGround"}}]})")))
        << world.log().Dump();
    world.StepFrames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 10, 20}, {0, -1, 0}, hit));
    // The resource's heights aren't written here, so the ray and the sampled height are checked
    // against each other.
    EXPECT_NEAR(hit.point.y, world.Find("Ground")->GetComponent<TerrainCollider>()->SampleHeight({20, 0, 20}), 1e-3f);
}

}  // namespace
}  // namespace engine
