/*
 * Checks the grid's index arithmetic, its evaluation period, the active set at speed and outside
 * the grid, and the refusal of bad settings. Tests load a scene built by GridScene or written out
 * in place, move the camera directly or through its rigidbody, and step the world so that the
 * manager's timer fires. With the default grid at the origin, sector 0 starts at (-500, -500) and
 * a viewer at the origin is in sector 55.
 */
#include "world/grid_area_manager.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace world {
namespace {

// A 10 x 10 grid of 100 m sectors at the origin, and a viewer that glides without gravity.
// The viewer comes first: the manager looks for it as it wakes.
std::string GridScene(const std::string& viewer = R"({"name": "MainCamera", "components": [
        {"type": "Rigidbody", "useGravity": false}]},)",
                      const std::string& grid = "") {
    // Doubled braces come out of fmt as single ones. The viewer text must end with a comma and the
    // grid text must begin with one, since each is pasted next to other JSON.
    return fmt::format(R"({{"objects": [{}
        {{"name": "Grid", "components": [{{"type": "GridAreaManager"{}}}]}}]}})",
                       viewer, grid);
}

class GridTest : public ::testing::Test {
protected:
    void Load(const std::string& scene = GridScene()) { ASSERT_TRUE(world.LoadSceneJson(scene)) << world.log().Dump(); }
    GridAreaManager& grid() { return *GridAreaManager::instance; }
    engine::GameObject& viewer() { return *world.Find("MainCamera"); }
    void Glide(const engine::Vector3& from, const engine::Vector3& velocity) {
        viewer().transform()->SetPosition(from);
        viewer().GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
    }

    engine::testing::World world;
};

TEST_F(GridTest, SectorsAndTheirNeighbourhoodsFollowTheGrid) {
    Load();
    // (-450 + 500) / 100 = 0.5 gives column and row 0; 450 gives 9 for both, and 9 + 9 * 10 = 99.
    EXPECT_EQ(grid().GetSector(-450, 0, -450), 0);
    EXPECT_EQ(grid().GetSector(450, 0, 450), 99);
    world.log().Clear();
    // 500 passes the range check but falls in column 10, so the answer is -1 with no error logged,
    // unlike -501 below.
    EXPECT_EQ(grid().GetSector(500, 0, 0), -1) << "the far edge";
    EXPECT_FALSE(world.log().Contains("Out of sector net"));
    EXPECT_EQ(grid().GetSector(-501, 0, 0), -1);
    EXPECT_EQ(world.log().Count("Out of sector net"), 1);
    EXPECT_EQ(grid().GetSector(std::nanf(""), 0, 0), -1);
    EXPECT_EQ(world.log().Count("Out of sector net"), 2) << "a point that is not finite is outside";

    // A corner has three neighbours, an edge sector five and an inner one eight; 100 and -1 are no
    // sectors. The order is compared too: column by column, the sector itself last.
    const struct {
        int centre;
        std::vector<int> around;
    } cases[] = {{0, {10, 1, 11, 0}},
                 {5, {4, 14, 15, 6, 16, 5}},
                 {55, {44, 54, 64, 45, 65, 46, 56, 66, 55}},
                 {99, {88, 98, 89, 99}},
                 {100, {}},
                 {-1, {}}};
    for (const auto& c : cases) EXPECT_EQ(grid().GetAroundSectors(c.centre), c.around) << c.centre;

    EXPECT_EQ(grid().SectorByCoords(3, 4), 43);
    EXPECT_EQ(grid().SectorByCoords(10, 0), -1);
    EXPECT_FLOAT_EQ(grid().GetSectorCenter(43).x, -150.0f);
    EXPECT_FLOAT_EQ(grid().GetSectorCenter(43).z, -50.0f);
}

TEST_F(GridTest, TheGridIsCentredOnItsManager) {
    Load(R"({"objects": [{"name": "MainCamera"},
        {"name": "Grid", "transform": {"position": [1000, 5, 1000]},
         "components": [{"type": "GridAreaManager", "SectorLineCount": 4}]}]})");
    // Four sectors of 100 centred on 1000 span 800 to 1200, so 801 falls in the first column and
    // row. Below, 1150 is column 3 and 1050 is row 2, which makes 11.
    EXPECT_EQ(grid().GetSector(1000 - 199, 0, 1000 - 199), 0);
    EXPECT_EQ(grid().GetSector(1000 + 150, 0, 1000 + 50), 3 + 2 * 4);
    EXPECT_EQ(grid().viewerSector, -1) << "the viewer stands at the origin, outside";
}

TEST_F(GridTest, TheEvaluationPeriodShrinksWithSpeed) {
    // The period is 2 / (speed * 0.2 + 1): 20 gives 2 / 5 = 0.4 and 45 gives 2 / 10 = 0.2.
    const struct {
        float speed;
        float period;
    } cases[] = {{0.0f, 2.0f}, {20.0f, 0.4f}, {45.0f, 0.2f}};
    for (const auto& c : cases) {
        Load();
        GridAreaManager& manager = grid();
        std::vector<float> calls;
        // Stands in for the manager's own callback to note the times. It still has to call
        // SectorStatusUpdate, because that sets the next period.
        manager.sectorUpdateProc.slowUpdate = [&] {
            calls.push_back(engine::Time::fixedTime);
            manager.SectorStatusUpdate();
        };
        world.Find("MainCamera")->GetComponent<engine::Rigidbody>()->SetVelocity({c.speed, 0.0f, 0.0f});
        world.StepSeconds(6.5f);
        ASSERT_GE(calls.size(), 4u) << c.speed;
        // Only the last gap is measured, once the speed has had its effect on the period. The
        // timer advances on fixed steps, hence a tolerance of about one step.
        const float period = calls[calls.size() - 1] - calls[calls.size() - 2];
        EXPECT_NEAR(period, c.period, engine::Time::fixedDeltaTime + 1e-4f) << c.speed;
    }
}

TEST_F(GridTest, AtSpeedTheNeighbourhoodAheadIsActiveToo) {
    // A speed of 15 is not above the limit, so the nine sectors stay. Moving straight adds three
    // sectors, a diagonal adds five. At (20, 5) the z share is about 0.24, below 0.3, so only the
    // column shifts.
    const struct {
        engine::Vector3 velocity;
        std::size_t active;
    } cases[] = {{{15, 0, 0}, 9}, {{20, 0, 0}, 12}, {{-20, 0, 0}, 12}, {{20, 0, 20}, 14}, {{20, 0, 5}, 12}};
    for (const auto& c : cases) {
        Load();
        GridAreaManager& manager = grid();
        std::vector<int> entered;
        manager.AddOnActivateListener(
            [&](const std::vector<int>& s) { entered.insert(entered.end(), s.begin(), s.end()); });
        // From inside sector 55 (centre (50, 50)) across its border with 54 or 56.
        const float dir = c.velocity.x > 0 ? 1.0f : -1.0f;
        engine::GameObject& camera = *world.Find("MainCamera");
        // Starts 5 short of the border at x = 100 or x = 0, which even a speed of 15 crosses in a
        // third of a second.
        camera.transform()->SetPosition({50.0f + dir * 45.0f, 0.0f, 60.0f});
        camera.GetComponent<engine::Rigidbody>()->SetVelocity(c.velocity);
        world.StepSeconds(1.5f);
        const int column = dir > 0 ? 6 : 4;
        ASSERT_EQ(manager.viewerSector % 10, column) << c.velocity.x << "," << c.velocity.z;
        EXPECT_EQ(manager.activeSectors.size(), c.active) << c.velocity.x << "," << c.velocity.z;
        if (c.active < 12) continue;
        // One column further in the direction of travel, and for the diagonal case one row as
        // well, which is 10 indices.
        const int ahead = manager.viewerSector + static_cast<int>(dir) + (c.active == 14 ? 10 : 0);
        for (int sector : manager.GetAroundSectors(ahead))
            EXPECT_NE(std::find(manager.activeSectors.begin(), manager.activeSectors.end(), sector),
                      manager.activeSectors.end())
                << "ahead " << sector;
    }
}

TEST_F(GridTest, LeavingTheGridDeactivatesEverySector) {
    // This camera has no rigidbody, so it moves only when the test places it.
    Load(GridScene(R"({"name": "MainCamera"},)"));
    std::vector<int> left;
    grid().AddOnDeactivateListener([&](const std::vector<int>& s) { left = s; });
    ASSERT_EQ(grid().viewerSector, 55);
    const std::vector<int> before = grid().activeSectors;
    world.StepSeconds(0.1f);
    // Infinity fails the range check, so the viewer's sector is -1, its neighbourhood is empty and
    // all sectors active before are announced as left.
    viewer().transform()->SetPosition({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
    world.StepSeconds(2.1f);
    EXPECT_EQ(left, before);
    EXPECT_TRUE(grid().activeSectors.empty());
    EXPECT_EQ(grid().viewerSector, -1);
    EXPECT_GE(world.log().Count("Out of sector net"), 1);
    // Once the old and new positions are both infinite, their difference is NaN and counts as
    // rest, which brings the period back to 2 / (0 + 1) = 2.
    EXPECT_FLOAT_EQ(grid().sectorUpdateProc.UpdateTime(), 2.0f) << "an endless jump is no speed";
}

TEST_F(GridTest, WithoutAViewerTheGridSaysSoOnceAndStaysStill) {
    Load(GridScene(""));
    world.StepSeconds(3.0f);
    // The message comes from Awake. Without a camera FixedUpdate returns at once, so three seconds
    // of stepping add no more.
    EXPECT_EQ(world.log().Count("MainCamera"), 1);
    EXPECT_FALSE(world.log().Contains("Out of sector net"));
    EXPECT_TRUE(grid().activeSectors.empty());
}

TEST_F(GridTest, ASecondManagerStaysIdle) {
    Load(R"({"objects": [{"name": "MainCamera"},
        {"name": "A", "components": [{"type": "GridAreaManager"}]},
        {"name": "B", "components": [{"type": "GridAreaManager"}]}]})");
    // A wakes first and keeps the claim; B leaves Awake before it fills its sectors.
    EXPECT_EQ(GridAreaManager::instance.get(), world.Find("A")->GetComponent<GridAreaManager>());
    EXPECT_TRUE(world.Find("B")->GetComponent<GridAreaManager>()->activeSectors.empty());
}

TEST_F(GridTest, BadSettingsAreRefusedNamingTheField) {
    for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
             {"SectorSize", "0"}, {"SectorLineCount", "0"}, {"SectorUpdateTime", "-1"}}) {
        // The pair becomes an extra field of the manager, such as SectorSize with 0, and Fields
        // rejects it while the scene is being read.
        const auto result = world.LoadSceneJson(GridScene("", fmt::format(R"(, "{}": {})", field, value)));
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(field), std::string::npos) << result.error();
    }
}

}  // namespace
}  // namespace world
