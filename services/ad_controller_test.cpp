#include "services/ad_controller.h"

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "platform/ad_mediation/mediation_service.h"
#include "services/my_ads_script.h"

namespace services {
namespace {

constexpr const char* kAdsScene = R"({"name": "Ads", "objects": [
    {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}, {"type": "AdController"}]}]})";

// Counts the controller's outcome events for one test.
struct Outcomes {
    int paid = 0;
    int cancelled = 0;
    int none = 0;
    Outcomes() {
        AdController::gaveRewardMethod().Subscribe([this] { ++paid; }, this);
        AdController::cancelRewardedAdMethod().Subscribe([this] { ++cancelled; }, this);
        AdController::noRewardedVideoMethod().Subscribe([this] { ++none; }, this);
    }
    ~Outcomes() {
        AdController::gaveRewardMethod().UnsubscribeOwner(this);
        AdController::cancelRewardedAdMethod().UnsubscribeOwner(this);
        AdController::noRewardedVideoMethod().UnsubscribeOwner(this);
    }
};

class AdControllerTest : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(world.LoadSceneJson(kAdsScene));
        controller().StartAdController();
        world.StepSeconds(2.5f);  // service ready, units loaded, rewarded pacing over
    }
    AdController& controller() { return *AdController::instance; }
    MyAdsScript& ads() { return *MyAdsScript::Instance(); }
    platform::MediationSettings& settings() { return platform::MediationService::Current().settings; }

    engine::testing::World world;
};

TEST_F(AdControllerTest, WatchedVideoPaysAfterItCloses) {
    Start();
    Outcomes outcomes;
    ASSERT_TRUE(ads().IsRewardedAdAvailable());
    ads().ShowRewardedVideo();
    EXPECT_EQ(outcomes.paid, 0);  // never inside the show call
    world.StepSeconds(settings().showSeconds - 0.5f);
    EXPECT_EQ(outcomes.paid, 0);  // still on screen
    world.StepSeconds(1.0f);
    EXPECT_EQ(outcomes.paid, 1);
    EXPECT_EQ(outcomes.cancelled, 0);
    EXPECT_TRUE(world.log().Contains("-------- Gave Reward --------"));
}

TEST_F(AdControllerTest, VideoClosedEarlyCancelsWithoutReward) {
    settings().rewarded.rewardPaid = false;
    Start();
    Outcomes outcomes;
    ads().ShowRewardedVideo();
    world.StepSeconds(settings().showSeconds + 0.5f);
    EXPECT_EQ(outcomes.paid, 0);
    EXPECT_EQ(outcomes.cancelled, 1);
    EXPECT_TRUE(world.log().Contains("-------- Reward Skipped --------"));
}

TEST_F(AdControllerTest, NoFillMeansNoVideo) {
    settings().rewarded.fill = false;
    Start();
    Outcomes outcomes;
    EXPECT_FALSE(ads().IsRewardedAdAvailable());
    ads().ShowRewardedVideo();
    EXPECT_EQ(outcomes.none, 1);
    EXPECT_TRUE(world.log().Contains("-------- No Rewarded Ad Available --------"));
    world.StepSeconds(10.0f);
    EXPECT_EQ(outcomes.paid, 0);
}

TEST_F(AdControllerTest, FailedDisplayReportsNoVideo) {
    settings().rewarded.displayFails = true;
    Start();
    Outcomes outcomes;
    ads().ShowRewardedVideo();
    EXPECT_EQ(outcomes.none, 0);
    world.StepFrames(2);
    EXPECT_EQ(outcomes.none, 1);
    EXPECT_EQ(outcomes.paid, 0);
}

TEST_F(AdControllerTest, RewardedVideosArePacedTwoSecondsApart) {
    Start();
    ads().ShowRewardedVideo();
    world.StepSeconds(settings().showSeconds + 0.1f);
    EXPECT_FALSE(ads().IsRewardedAdAvailable());
    world.StepSeconds(2.0f);
    EXPECT_TRUE(ads().IsRewardedAdAvailable());
}

TEST_F(AdControllerTest, InterstitialRightAfterTheLastIsRefused) {
    Start();
    ads().ShowInterstatialAd();
    world.StepSeconds(settings().showSeconds + 0.1f);
    ASSERT_TRUE(world.log().Contains("-------- Interstitial dismissed --------"));
    world.StepSeconds(0.4f);
    world.log().Clear();
    ads().ShowInterstatialAd();
    EXPECT_TRUE(world.log().Contains("-------- Interstitial Ad is not ready yet --------"));
    world.StepSeconds(1.0f);
    world.log().Clear();
    ads().ShowInterstatialAd();
    EXPECT_FALSE(world.log().Contains("not ready yet"));
    EXPECT_TRUE(world.log().Contains("-------- Game Sound => OFF --------"));
}

TEST_F(AdControllerTest, AdvertsSwitchedOffLeaveRewardedVideos) {
    engine::PlayerPrefs::SetInt("ADS_KEY", 0);
    Start();
    Outcomes outcomes;
    ads().ShowBannerAD();
    ads().ShowInterstatialAd();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(controller().isBannerAdShowing);
    EXPECT_FALSE(world.log().Contains("Interstitial loaded"));
    EXPECT_FALSE(world.log().Contains("Game Sound => OFF"));
    ads().ShowRewardedVideo();
    world.StepSeconds(settings().showSeconds + 0.5f);
    EXPECT_EQ(outcomes.paid, 1);
}

TEST_F(AdControllerTest, FailedLoadsBackOffUpToAMinute) {
    settings().interstitial.fill = false;
    Start();  // first failure at once, retries 2 s, then 4 s later
    EXPECT_EQ(world.log().Count("Interstitial failed to load with error code: NoFill"), 2);
    world.StepSeconds(2.0f);  // t = 4.5: the second retry comes at about 6
    EXPECT_EQ(world.log().Count("Interstitial failed to load"), 2);
    world.StepSeconds(2.0f);
    EXPECT_EQ(world.log().Count("Interstitial failed to load"), 3);
    world.StepSeconds(8.0f + 16.0f + 32.0f + 64.0f);
    EXPECT_EQ(world.log().Count("Interstitial failed to load"), 7);
    world.StepSeconds(63.0f);
    EXPECT_EQ(world.log().Count("Interstitial failed to load"), 7);
    world.StepSeconds(2.0f);
    EXPECT_EQ(world.log().Count("Interstitial failed to load"), 8);
}

TEST_F(AdControllerTest, BannerShowsAndHides) {
    Start();
    ads().ShowBannerAD();
    world.StepFrames(2);
    EXPECT_TRUE(controller().isBannerAdShowing);
    ads().HideBannerAD();
    EXPECT_FALSE(controller().isBannerAdShowing);
    ads().ShowMRecAD();
    world.StepFrames(2);
    EXPECT_TRUE(controller().isMRECBannerAdShowing);
    ads().HideMrecAD();
    EXPECT_FALSE(controller().isMRECBannerAdShowing);
}

TEST_F(AdControllerTest, AppOpenRequestAfterAFullScreenAdvertIsSkippedOnce) {
    Start();
    ads().ShowInterstatialAd();
    world.StepSeconds(settings().showSeconds + 0.1f);
    platform::MediationService& service = platform::MediationService::Current();
    ASSERT_TRUE(service.IsAdReady(controller().appOpenAdUnitId));
    ads().ShowAppOpenAD();
    EXPECT_TRUE(service.IsAdReady(controller().appOpenAdUnitId));  // skipped: still unshown
    ads().ShowAppOpenAD();
    EXPECT_FALSE(service.IsAdReady(controller().appOpenAdUnitId));
}

TEST_F(AdControllerTest, SecondControllerRemovesItselfButCountsTheSession) {
    Start();
    AdController* first = &controller();
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Later", "objects": [
        {"name": "Copy", "components": [{"type": "AdController"}]}]})"));
    world.StepFrames(1);
    EXPECT_EQ(AdController::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdController>().size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameSession"), 2);
}

TEST_F(AdControllerTest, MissingControllerIsLoggedNotFollowed) {
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Ads", "objects": [
        {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]}]})"));
    EXPECT_FALSE(ads().IsRewardedAdAvailable());
    ads().ShowRewardedVideo();
    ads().ShowInterstatialAd();
    EXPECT_EQ(world.log().Count("AdController instance is null."), 2);
    EXPECT_TRUE(world.log().Contains("======================= Show Interstitial ======================="));
}

}  // namespace
}  // namespace services
