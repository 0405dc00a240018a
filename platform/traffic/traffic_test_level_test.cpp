/*
 * Plays the traffic test level as a whole and judges it by its trace lines and by where everyone
 * ends up. One test plays the same minute twice and expects identical results; the other follows a
 * single car to see that it completes a lap.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "platform/traffic/pedestrian_ai.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/traffic/traffic_route.h"

namespace platform {
namespace {

// What one run leaves behind for comparison: its trace lines in order, and the final positions in
// the fixed order of the names in Play.
struct LevelRun {
    std::vector<std::string> trace;
    std::vector<engine::Vector3> ends;
};

// Plays the bundled traffic test level for `seconds`: three cars round a block with a
// light, two pedestrians on the sidewalk.
LevelRun Play(float seconds) {
    engine::testing::World world;
    LevelRun run;
    // Subscribed before the scene loads, so lines written during loading are caught too.
    const auto token = engine::Trace::events().Subscribe([&](const std::string& line) { run.trace.push_back(line); });
    EXPECT_TRUE(world.LoadScene("TrafficTestLevel")) << world.log().Dump();
    world.StepSeconds(seconds);
    for (const char* name : {"Traffic/CarA", "Traffic/CarB", "Traffic/CarC", "People/Walker1", "People/Walker2"})
        run.ends.push_back(world.Find(name)->transform()->position());
    for (const char* name : {"Traffic/CarA", "Traffic/CarB", "Traffic/CarC"}) {
        // An up.y of 0.9 allows a tilt of about 25 degrees; a car on its side would be near 0.
        EXPECT_GT(world.Find(name)->transform()->up().y, 0.9f) << name << " stays on its wheels";
        EXPECT_TRUE(world.Find(name)->GetComponent<TrafficAI>()->inTraffic());
    }
    // The callback writes into run by reference, so it must be gone before this function ends.
    engine::Trace::events().Unsubscribe(token);
    return run;
}

bool Has(const LevelRun& run, const std::string& part) {
    for (const std::string& line : run.trace)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST(TrafficTestLevel, CarsDriveRoundTheBlockStoppingAtTheLightTheSameWayEachRun) {
    const LevelRun first = Play(60.0f);
    // The light writes a line only when its state changes, so finding both colours shows that it
    // really cycled.
    EXPECT_TRUE(Has(first, "traffic light Light Green"));
    EXPECT_TRUE(Has(first, "traffic light Light Red"));
    EXPECT_TRUE(Has(first, "stopped for light"));
    EXPECT_TRUE(Has(first, "drives on"));
    for (const engine::Vector3& end : first.ends) {
        EXPECT_GT(end.x, -12.0f) << "everyone stays on the level";
        EXPECT_LT(end.x, 90.0f);
    }
    const LevelRun second = Play(60.0f);
    // Compared exactly, with no tolerance: the same steps must give the same lines in the same
    // order, and below the same positions to the last bit.
    EXPECT_EQ(first.trace, second.trace);
    // Stops the test here if the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(first.ends.size(), second.ends.size());
    for (std::size_t i = 0; i < first.ends.size(); ++i) EXPECT_EQ(first.ends[i], second.ends[i]);
}

TEST(TrafficTestLevel, CarsGetRoundTheWholeBlock) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("TrafficTestLevel"));
    TrafficAI& car = *world.Find("Traffic/CarC")->GetComponent<TrafficAI>();
    const float lap = world.Find("Ring")->GetComponent<TrafficRoute>()->length();
    float furthest = 0.0f;
    float last = car.progress();
    float travelled = 0.0f;
    // 360 steps of a quarter second make 90 seconds.
    for (int i = 0; i < 90 * 4; ++i) {
        world.StepSeconds(0.25f);
        float step = car.progress() - last;
        // Progress falls back at the end of a lap. With a lap of 200 m, going from 198 to 3 reads
        // as -195, and adding the lap gives the true 5 m. A small step backwards stays negative,
        // as it is less than half a lap.
        if (step < -lap / 2.0f) step += lap;
        travelled += step;
        last = car.progress();
        furthest = std::max(furthest, travelled);
    }
    EXPECT_GT(furthest, lap) << "a full lap of the block in a minute and a half";
}

}  // namespace
}  // namespace platform
