/*
 * Checks how config text is read as each kind, then runs fetches and activations in a test world,
 * stepping one frame for each answer. The service tests reset `settings` first, so that only what
 * they script themselves counts.
 */
#include "platform/analytics_service/remote_config_service.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace platform {
namespace {

TEST(ConfigValue, ReadsOnlyWhatFitsTheKind) {
    EXPECT_EQ(ConfigValue{"true"}.BooleanValue(), true);
    // Case is ignored, but words other than true and false are not accepted, as "yes" shows below.
    EXPECT_EQ(ConfigValue{"False"}.BooleanValue(), false);
    EXPECT_EQ(ConfigValue{"1"}.BooleanValue(), true);
    EXPECT_EQ(ConfigValue{"yes"}.BooleanValue(), std::nullopt);
    EXPECT_EQ(ConfigValue{"45"}.LongValue(), 45);
    EXPECT_EQ(ConfigValue{"-5"}.LongValue(), -5);
    EXPECT_EQ(ConfigValue{"45.5"}.LongValue(), std::nullopt);
    // Twenty digits overflow a 64-bit integer, and the result is nothing, not a clamped number.
    EXPECT_EQ(ConfigValue{"99999999999999999999"}.LongValue(), std::nullopt);
    EXPECT_EQ(ConfigValue{"45.5"}.DoubleValue(), 45.5);
    EXPECT_EQ(ConfigValue{""}.DoubleValue(), std::nullopt);
}

TEST(RemoteConfigService, FetchedValuesBecomeActiveOnlyOnActivation) {
    engine::testing::World world;
    RemoteConfigService& service = RemoteConfigService::Current();
    service.settings = {};
    service.settings.values = {{"audio_ad", "true"}};
    bool fetched = false;
    service.FetchAsync(0.0, [&](const FetchTask& task) { fetched = !task.isCanceled && !task.isFaulted; });
    EXPECT_FALSE(fetched);
    world.StepFrames(1);
    EXPECT_TRUE(fetched);
    EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch has succeeded, yet callers still see the old, empty set until activation.
    EXPECT_TRUE(service.AllValues().empty());
    bool changed = false;
    service.ActivateAsync([&](bool c) { changed = c; });
    world.StepFrames(1);
    // True because the active set went from empty to one key.
    EXPECT_TRUE(changed);
    EXPECT_EQ(service.AllValues().at("audio_ad").StringValue(), "true");
}

TEST(RemoteConfigService, ThrottledFetchSaysUntilWhen) {
    engine::testing::World world;
    RemoteConfigService& service = RemoteConfigService::Current();
    service.settings = {};
    service.settings.status = "Failure";
    service.settings.failureReason = "Throttled";
    service.settings.throttleSeconds = 120.0f;
    service.FetchAsync(0.0, [](const FetchTask&) {});
    world.StepFrames(1);
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The end time is the clock's reading at the answer plus 120; the tolerance allows for the one
    // frame already stepped.
    EXPECT_NEAR(service.Info().throttledEndTime, 120.0, 0.1);
}

}  // namespace
}  // namespace platform
