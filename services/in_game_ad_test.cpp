/*
 * Follows the counter through two rounds with an interval of 2 s, and with 0, where it must stay
 * visible.
 */
#include "services/in_game_ad.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "services/remote_config.h"

namespace services {
namespace {

constexpr const char* kScene = R"({"objects": [{"name": "Counter"},
    {"name": "Ads", "components": [{"type": "RemoteConfig"},
        {"type": "InGameAd", "adCounter": {"ref": "Counter"}}]}]})";

TEST(InGameAd, HidesItsCounterEveryRemoteIntervalWhileItIsPositive) {
    for (int interval : {2, 0}) {
        SCOPED_TRACE(interval);
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        engine::GameObject* counter = world.Find("Counter");
        // Set before CheckScenerio, which reads the interval when it is called.
        RemoteConfig::instance->gameplay_TimerAd = static_cast<float>(interval);
        InGameAd::instance->CheckScenerio();
        // The wait of 2 s and the hiding delay of 0.1 s end at 2.1 s, just inside this step.
        world.StepSeconds(2.2f);
        EXPECT_EQ(counter->activeSelf(), interval <= 0);
        // Shown again so that only a second round, due at about 4.1 s of 4.2, can hide it.
        counter->SetActive(true);
        world.StepSeconds(2.0f);  // the cycle goes on
        EXPECT_EQ(counter->activeSelf(), interval <= 0);
    }
}

}  // namespace
}  // namespace services
