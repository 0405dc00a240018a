/*
 * Checks the two ends of the rewarded-video flow: the notice Reward_Manager shows when no video is
 * available, and the cash that rewarded adds to the preference store. Each test builds its own
 * world and steps a frame before using the singletons.
 */
#include "services/reward_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "services/rewarded.h"

namespace services {
namespace {

TEST(Reward_Manager, WithoutAVideoTheNoticeStaysThreeSecondsOfRealTimeOnAPausedGame) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "NotAvailable", "active": false},
        {"name": "Rewards", "components": [{"type": "MyAdsScript", "debugMode": "Enable"},
            {"type": "Reward_Manager", "ads_not_availabale_panel": {"ref": "NotAvailable"}}]}]})"));
    world.StepFrames(1);
    engine::GameObject* notice = Reward_Manager::instance->ads_not_availabale_panel.get();
    // A wait in game time would never end at scale 0.
    engine::Time::timeScale = 0.0f;
    Reward_Manager::instance->show_rewarded([] {});
    EXPECT_TRUE(notice->activeSelf());
    world.StepSeconds(2.9f);
    EXPECT_TRUE(notice->activeSelf());
    // 2.9 + 0.2 = 3.1 seconds, just past the three-second limit.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(notice->activeSelf());
}

TEST(rewarded, EachRewardAddsAThousandCash) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Cash", "components": [{"type": "rewarded"}]}]})"));
    world.StepFrames(1);
    engine::PlayerPrefs::SetInt(rewarded::cashKey, 250);
    rewarded::Instance->rewarded_main();
    rewarded::Instance->rewarded_main();
    // 250 + 2 * 1000 = 2250: rewards add to the stored cash.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(rewarded::cashKey), 2250);
}

}  // namespace
}  // namespace services
