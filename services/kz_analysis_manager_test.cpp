/*
 * Drives the analysis manager through a small loaded scene and checks what reaches the analytics
 * service and the log. The fixture resets the shared service settings, loads one object carrying
 * the manager and the device settings manager, and steps frames so that the start-up can finish.
 * The tests then cover consent and start-up, what each analytics type sends, a start that fails,
 * and remote fetches that succeed or fail. The services are reached through Current(), so settings
 * must be in place before the scene loads or the fetch begins.
 */
#include "services/kz_analysis_manager.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/testing/world.h"
#include "platform/analytics_service/analytics_service.h"
#include "platform/analytics_service/remote_config_service.h"
#include "services/device_settings_manager.h"

namespace services {
namespace {

using platform::AnalyticsService;
using platform::SentEvent;

// The type is spliced between the quotes of the JSON, so it must be one of the registered enum
// names, such as CLOUD. The extra remote entry has a name that begins with Device_Settings, which
// the exact-match test relies on.
std::string Scene(const std::string& analyticsType) {
    return R"({"name": "Ads", "objects": [{"name": "AdsManager", "components": [
        {"type": "DeviceSettingsManager", "_adsSettingsPrefab": {"template": "AdsSettings"}},
        {"type": "KZAnalysisManager", "analyticsType": ")" +
           analyticsType + R"(", "remote_Data": [{"name": "Device_Settings_Extra", "type": "NUMBER"}]}]}]})";
}

platform::AdInfo Revenue() {
    return {"c5e07b3a91d24f68", platform::AdFormat::Interstitial, "Inter", "SomeNetwork", 0.0125};
}

class AnalyticsTest : public ::testing::Test {
protected:
    // Settings are cleared before the load because the manager reads them while starting. The
    // listener is added after the load, when the manager exists, and before the frames are
    // stepped, so the start-up event is counted.
    void Start(const std::string& type = "CLOUD") {
        service().settings = {};
        platform::RemoteConfigService::Current().settings = {};
        ASSERT_TRUE(world.LoadSceneJson(Scene(type)));
        manager().OnCloudInitialized.AddListener([this] { ++cloudInitialized; });
        world.StepFrames(2);
    }
    // Usable only once a scene is loaded, since it dereferences the live instance.
    KZAnalysisManager& manager() { return *KZAnalysisManager::Instance; }
    AnalyticsService& service() { return AnalyticsService::Current(); }

    engine::testing::World world;
    int cloudInitialized = 0;
};

TEST_F(AnalyticsTest, StartsTheServiceWithTheConsentSetting) {
    Start();
    EXPECT_TRUE(manager().sendAnalytics);
    EXPECT_EQ(cloudInitialized, 1);
    EXPECT_TRUE(service().consent().adUserData && service().consent().adStorage);
    EXPECT_TRUE(service().crashCollectionEnabled());
    EXPECT_TRUE(world.log().Contains("=================> Cloud Initialized Successfully =================>"));
}

TEST_F(AnalyticsTest, RevenueGoesOutAsAdImpressionOnTheCloudChannel) {
    Start("CLOUD");
    manager().AdAnalysis(AdController::AdType::INTERSTITIAL);
    manager().PaidAdAnalytics("Interstitial", Revenue());
    // Two calls but one event: on this channel the plain format call sends nothing and only the
    // revenue goes out.
    ASSERT_EQ(service().sent.size(), 1u);
    const SentEvent& sent = service().sent[0];
    EXPECT_EQ(sent.name, "ad_impression");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"ad_platform", "Mediation"}, {"ad_source", "SomeNetwork"}, {"ad_unit_name", "c5e07b3a91d24f68"},
        {"ad_format", "INTER"},       {"value", "0.0125"},          {"currency", "USD"}};
    // Both sides are vectors of pairs, so the order of the parameters is checked as well as their
    // values.
    EXPECT_EQ(sent.parameters, expected);
    EXPECT_TRUE(world.log().Contains("ad_impression"));
}

TEST_F(AnalyticsTest, FormatNamesGoOutAsAdsAnalysisOnTheEngineChannel) {
    Start("ENGINE");
    manager().AdAnalysis(AdController::AdType::INTERSTITIAL);
    manager().AdAnalysis(AdController::BannerAdTypes::NATIVE);
    manager().AdAnalysis(AdController::BannerAdTypes::IDLE_NATIVE);
    manager().PaidAdAnalytics("Interstitial", Revenue());
    // Four calls leave two events: the interstitial and native formats. The idle native format and
    // the revenue add none on this channel.
    ASSERT_EQ(service().sent.size(), 2u);
    EXPECT_EQ(service().sent[0].channel, "engine");
    EXPECT_EQ(service().sent[0].name, "Ads_Analysis");
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The application version is the parameter's key and the format name its value.
    EXPECT_EQ(service().sent[0].parameters, (Parameters{{engine::Application::version(), "ad_interstitial"}}));
    EXPECT_EQ(service().sent[1].parameters, (Parameters{{engine::Application::version(), "ad_native"}}));
}

TEST_F(AnalyticsTest, NoneLogsAndSendsNothing) {
    Start("NONE");
    manager().AdAnalysis(AdController::AdType::REWARDED);
    EXPECT_TRUE(service().sent.empty());
    EXPECT_TRUE(world.log().Contains("No analytics sent"));
}

TEST(Analytics, AFailedStartSendsNothingButStillTellsTheScene) {
    // The first pass reports the dependencies as unavailable, the second makes the check throw;
    // both must end in the same state.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        engine::testing::World run;
        AnalyticsService::Current().settings.dependenciesAvailable = false;
        AnalyticsService::Current().settings.dependencyCheckThrows = throws;
        ASSERT_TRUE(run.LoadSceneJson(Scene("CLOUD")));
        int told = 0;
        // This listener captures a local by reference, which holds because told and run both live
        // until the end of the pass.
        KZAnalysisManager::Instance->OnCloudInitialized.AddListener([&] { ++told; });
        run.StepFrames(2);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(KZAnalysisManager::Instance->sendAnalytics);
        // Start-up may log its failure, so the log is emptied first; the last check then covers
        // only the two sends, which must be silent.
        run.log().Clear();
        KZAnalysisManager::Instance->CustomEvent("Level_1_start");
        KZAnalysisManager::Instance->PaidAdAnalytics("Interstitial", Revenue());
        EXPECT_TRUE(AnalyticsService::Current().sent.empty());
        EXPECT_TRUE(run.log().lines().empty());
    }
}

// Entries take the remote key of exactly their name; the device settings entry hands its
// JSON to the device settings manager before the advert start-up reads it.
TEST_F(AnalyticsTest, RemoteEntriesMatchKeysExactly) {
    Start();
    // Each of the three keys contains the one before it, so a prefix or substring match could hand
    // an entry the wrong value.
    platform::RemoteConfigService::Current().settings.values = {
        {"Settings", "{}"}, {"Device_Settings", R"({"platform": "Android"})"}, {"Device_Settings_Extra", "7.9"}};
    int initialised = 0;
    manager().OnRemoteConfigInitialized.AddListener([&] { ++initialised; });
    manager().FetchCloud();
    world.StepFrames(3);
    EXPECT_EQ(initialised, 1);
    const auto* manager = world.Find("AdsManager")->GetComponent<DeviceSettingsManager>();
    EXPECT_EQ(manager->deviceSettingsJson, R"({"platform": "Android"})");
    // The fraction is dropped, not rounded: 7.9 becomes 7, where rounding would give 8.
    EXPECT_EQ(KZAnalysisManager::Instance->remote_Data.at(0).DefaultValue_Number, 7);
    EXPECT_EQ(world.log().Count("Android Ads Settings Fetched Sucessfully Data: "), 1);
    EXPECT_TRUE(world.log().Contains("Custom Cloud Fetched"));
}

TEST_F(AnalyticsTest, AFailedFetchStillTellsTheScene) {
    Start();
    platform::RemoteConfigService::Current().settings.status = "Failure";
    int initialised = 0;
    manager().OnRemoteConfigInitialized.AddListener([&] { ++initialised; });
    manager().FetchCloud();
    world.StepFrames(3);
    // Listeners waiting for the configuration are released by a failed fetch too, so the scene can
    // go on with the values it has.
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(world.log().Contains("Cloud Local Json Activated"));
    EXPECT_TRUE(world.log().Contains("Fetch failed for unknown reason"));
}

}  // namespace
}  // namespace services
