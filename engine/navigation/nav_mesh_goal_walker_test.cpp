/*
 * Plays the bundled navigation scene twice and demands identical results, then checks the error
 * for a walker that lacks its agent and goal. PlayLevel gathers trace lines and positions as text,
 * so whole runs compare with a plain equality.
 */
#include "engine/navigation/nav_mesh_goal_walker.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "engine/trace.h"

namespace engine {
namespace {

struct LevelRun {
    std::vector<std::string> trace;
    std::vector<std::string> positions;
};

// Ten seconds of the bundled navigation level: its trace and both walkers' positions each frame.
LevelRun PlayLevel() {
    testing::World world;
    LevelRun run;
    // Subscribed before the scene loads so that the first "heads to" line is caught. The callback
    // writes into a local, so it has to be unsubscribed before the function returns.
    const auto token = Trace::events().Subscribe([&](const std::string& line) { run.trace.push_back(line); });
    if (world.LoadScene("NavigationTestLevel"))
        for (int frame = 0; frame < 600; ++frame) {
            world.StepFrames(1);
            const Vector3 a = world.Find("Walker")->transform()->position();
            const Vector3 b = world.Find("Stroller")->transform()->position();
            // Plain {} prints a float with enough digits to tell it from its neighbours, so equal
            // text means equal positions, not merely close ones.
            run.positions.push_back(fmt::format("{} {} {} {} {} {}", a.x, a.y, a.z, b.x, b.y, b.z));
        }
    Trace::events().Unsubscribe(token);
    return run;
}

TEST(NavMeshGoalWalker, TheTestLevelWalksBothAgentsToTheirGoalsTheSameWayEveryRun) {
    const LevelRun first = PlayLevel();
    ASSERT_EQ(first.positions.size(), 600u);
    ASSERT_FALSE(first.trace.empty());
    // Searching backwards from index 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.trace.front().rfind("nav Walker heads to (0.00, 2.", 0), 0u) << first.trace.front();
    int arrivals = 0;
    for (const std::string& line : first.trace) arrivals += line.find(" arrived at ") != std::string::npos;
    EXPECT_EQ(arrivals, 2) << fmt::format("{}", fmt::join(first.trace, "\n"));

    const LevelRun second = PlayLevel();
    EXPECT_EQ(second.trace, first.trace);
    EXPECT_EQ(second.positions, first.positions) << "frame for frame";
}

TEST(NavMeshGoalWalker, SaysWhenItHasNoAgentOrGoal) {
    testing::World world;
    ASSERT_TRUE(
        world.LoadSceneJson(R"({"objects": [{"name": "Lost", "components": [{"type": "NavMeshGoalWalker"}]}]})"));
    world.StepFrames(1);
    EXPECT_TRUE(world.log().Contains("NavMeshGoalWalker on 'Lost' needs a NavMeshAgent beside it and a goal"));
}

}  // namespace
}  // namespace engine
