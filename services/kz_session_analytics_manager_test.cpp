/*
 * Runs a simulated world through minutes of session time and compares the event names recorded by
 * the analytics service with the milestones whose flags the scene set. Load resets the service's
 * settings and builds a scene with both analytics components, the test steps the clock, and Sent
 * reads back the outcome. The last case leaves KZAnalysisManager out and expects a log line in
 * place of the event.
 */
#include "services/kz_session_analytics_manager.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/analytics_service/analytics_service.h"

namespace services {
namespace {

// Keeps the names alone, so that one comparison covers which events went out, how many and in what
// order.
std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& event : platform::AnalyticsService::Current().sent) names.push_back(event.name);
    return names;
}

// `flags` is pasted right behind the type's closing quote, so it must be empty or begin with a
// comma for the JSON to parse.
void Load(engine::testing::World& world, const std::string& flags) {
    platform::AnalyticsService::Current().settings = {};
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Session", "objects": [{"name": "Analytics", "components": [
        {"type": "KZAnalysisManager"}, {"type": "KZSessionAnalyticsManager")" +
                                    flags + "}]}]}"));
}

TEST(KZSessionAnalyticsManager, OneMilestoneAtItsMinute) {
    engine::testing::World world;
    Load(world, R"(, "for5minutes": true)");
    int raised = 0;
    KZSessionAnalyticsManager::on5minuteMethod().Subscribe([&] { ++raised; });
    engine::Time::timeScale = 0.0f;  // paused time counts
    // The event is expected between 301.4 and 301.6 s, a little over a second after the nominal
    // 300 s.
    world.StepSeconds(301.4f);
    EXPECT_TRUE(Sent().empty());
    world.StepSeconds(0.2f);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Session_5_Minutes"});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(KZSessionAnalyticsManager::Instance->currentMinutes, 5);
}

TEST(KZSessionAnalyticsManager, EveryMilestoneInOrder) {
    engine::testing::World world;
    Load(world, R"(, "for1minutes": true, "for2minutes": true, "for3minutes": true, "for4minutes": true,
        "for5minutes": true, "for10minutes": true, "for15inutes": true, "for20inutes": true)");
    world.StepSeconds(1202.0f);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Session_1_Minutes", "Session_2_Minutes", "Session_3_Minutes",
                                                "Session_4_Minutes", "Session_5_Minutes", "Session_10_Minutes",
                                                "Session_15_Minutes", "Session_20_Minutes"}));
    EXPECT_EQ(KZSessionAnalyticsManager::Instance->currentMinutes, 20);
}

TEST(KZSessionAnalyticsManager, WithoutTheAnalyticsManagerItStops) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Session", "objects": [{"name": "Analytics", "components": [
        {"type": "KZSessionAnalyticsManager", "for1minutes": true}]}]})"));
    // Minute 1 is flagged and has passed by 62 s, so the empty list comes from the absent manager
    // and not from too short a run.
    world.StepSeconds(62.0f);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(world.log().Contains("KZAnalysisManager instance is null."));
}

}  // namespace
}  // namespace services
