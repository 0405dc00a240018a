/*
 * Runs the manager in a scene beside the advert facade and the remote configuration, against an
 * audio service whose answer the tests control. Most calls go through the facade, so the path from
 * remote switch to facade to manager to service is covered as a whole. Start prepares the service
 * and loads the scene, and the tests then step frames to let initialisation finish. Results are
 * read from the service's state and from the world's log.
 */
#include "services/audio_ad_sdk_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "platform/attribution/attribution_service.h"
#include "platform/audio_ads/audio_ad_service.h"
#include "services/consent_settings.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"

namespace services {
namespace {

using platform::AudioAdReason;
using platform::AudioAdService;

// The app key and placement key differ from the component's defaults, so finding "app-key" and
// "icon" in the service shows that the scene's values were used.
constexpr const char* kScene = R"({"objects": [{"name": "Ads", "components": [
    {"type": "MyAdsScript", "debugMode": "Enable"}, {"type": "RemoteConfig"},
    {"type": "AudioAdSdkManager", "appKey": "app-key", "iconPlacementKey": "icon"}]}]})";

class AudioAdTest : public ::testing::Test {
protected:
    // The service's behaviour is set before the scene loads, since the manager initialises it in
    // the first frames. With answerSeconds at zero the answer needs only a few frames.
    void Start(bool initialises = true) {
        AudioAdService::Current().settings.initialises = initialises;
        AudioAdService::Current().settings.answerSeconds = 0.0f;
        // The default is false, so true has to have come through the consent settings.
        ConsentSettings::Current().doNotSell = true;
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        // Set after loading because the instance comes from the scene's own RemoteConfig
        // component.
        RemoteConfig::instance->audio_ad = true;
    }
    AudioAdService& service() { return AudioAdService::Current(); }
    MyAdsScript& ads() { return *MyAdsScript::Instance(); }

    engine::testing::World world;
};

TEST_F(AudioAdTest, StartsWithConsentAndPlacesTheIconTopLeft) {
    Start();
    // One frame is enough for the manager's Start but not for the service's answer, which leaves a
    // gap for testing an early ShowIconAd.
    world.StepFrames(1);
    EXPECT_TRUE(service().consent());
    EXPECT_TRUE(service().doNotSell());
    EXPECT_EQ(service().appKey(), "app-key");
    EXPECT_FALSE(service().applicationPaused());
    ads().ShowIconAd();  // before the service is up: nothing
    EXPECT_FALSE(world.log().Contains("Showing adeeo ads"));
    world.StepFrames(3);
    const AudioAdService::Icon* icon = service().Find("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->corner, platform::IconCorner::TopLeft);
    EXPECT_EQ(icon->offsetX, 180);
    EXPECT_EQ(icon->offsetY, 20);
    EXPECT_EQ(icon->size, 70);
    // The message can only appear if the placement's handlers were attached before the service
    // announced the advert.
    EXPECT_TRUE(world.log().Contains("AdOnAvailabilityChanged callback isAvailable: True"));

    ads().ShowIconAd();
    EXPECT_TRUE(service().IsAdPlaying("icon"));
    EXPECT_TRUE(world.log().Contains("=============> Showing adeeo ads <==============="));
    ads().RemoveIconAd();
    EXPECT_FALSE(service().IsAdPlaying("icon"));
    EXPECT_TRUE(world.log().Contains("=============> Removing adeeo ads <==============="));
    EXPECT_TRUE(world.log().Contains("IsPlacementExist True"));
    EXPECT_TRUE(world.log().Contains("IsAdPlaying False"));

    // Only a few frames have passed, so the delayed SetUserID is not due yet; five more seconds
    // are sure to cover its delay.
    EXPECT_EQ(service().publisherUserId(), "");
    world.StepSeconds(5.0f);
    const std::string id = platform::AttributionService::Current().installId();
    EXPECT_EQ(service().publisherUserId(), id);
    EXPECT_TRUE(world.log().Contains("APPs Flyer ID : " + id));
}

TEST_F(AudioAdTest, RemovingWithNothingPlayingOnlySaysSo) {
    Start();
    world.StepFrames(4);
    // Clears the start-up messages, so the count of one below covers RemoveAudioAd alone and shows
    // that the two state lines were skipped.
    world.log().Clear();
    AudioAdSdkManager::instance->RemoveAudioAd();
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_EQ(world.log().lines()[0].text, "No ad is playing;");
}

// The remote switch is on here, so the facade does pass ShowIconAd along; it is the manager's
// availability check that stops it.
TEST_F(AudioAdTest, AFailedStartIsAnErrorAndMakesNoIcon) {
    Start(false);
    world.StepFrames(4);
    EXPECT_TRUE(world.log().Contains("Odeoo Sdk Initialization Failed!"));
    EXPECT_FALSE(service().IsPlacementExist("icon"));
    ads().ShowIconAd();
    EXPECT_FALSE(service().IsAnyAdPlaying());
}

// The same pause call is made with the switch off and then on, which shows that the switch held it
// back. The scene is not reloaded in between, so the facade has to read the switch at each call.
TEST_F(AudioAdTest, WithTheRemoteSwitchOffTheFacadeReachesNothing) {
    Start();
    world.StepFrames(4);
    RemoteConfig::instance->audio_ad = false;
    ads().ShowIconAd();
    ads().ApplicationPauseFun();
    EXPECT_FALSE(service().IsAnyAdPlaying());
    EXPECT_FALSE(service().applicationPaused());
    RemoteConfig::instance->audio_ad = true;
    ads().ApplicationPauseFun();
    EXPECT_TRUE(service().applicationPaused());
    ads().ApplicationResumeFun();
    EXPECT_FALSE(service().applicationPaused());
}

TEST_F(AudioAdTest, EveryPlacementCallbackIsLogged) {
    Start();
    world.StepFrames(4);
    // The four frames above have created the icon, and dereferencing the result relies on that.
    platform::AudioAdPlacementEvents& e = *service().Events("icon");
    world.log().Clear();
    e.availabilityChanged.Invoke(false);
    e.shown.Invoke();
    e.showFailed.Invoke(AudioAdReason::NotAvailable, "none ready");
    e.closed.Invoke(AudioAdReason::Completed);
    e.clicked.Invoke();
    e.paused.Invoke(AudioAdReason::AppPaused);
    e.resumed.Invoke(AudioAdReason::AppResumed);
    e.muted.Invoke();
    e.reward.Invoke(2.5f);
    e.rewardedPopupAppeared.Invoke();
    e.rewardedPopupClosed.Invoke(AudioAdReason::Skipped);
    // The impression alone writes eight lines, a heading and one for each of its seven fields; the
    // other eleven events write one each, nineteen in all.
    e.impression.Invoke({"s1", "AudioIcon", "icon", "DE", 0.25, "t9", "tag"});
    std::vector<std::string> lines;
    for (const auto& line : world.log().lines()) lines.push_back(line.text);
    // Comparing the whole list also catches extra, missing or reordered lines, which a Contains
    // check would let through.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "AdOnAvailabilityChanged callback isAvailable: False", "AdOnShow callback",
                         "AdOnShowFailed with reason: NotAvailable, and description: none ready",
                         "AdOnClose callback with reason: Completed", "AdOnClick callback",
                         "AdOnPause callback with reason: AppPaused", "AdOnResume callback with reason: AppResumed",
                         "AdOnMute callback", "AdOnReward callback with amount: 2.5", "AdOnRewardedPopupAppear callback",
                         "AdOnRewardedPopupClosed callback with reason: Skipped", "AdOnImpression callback ->",
                         " SessionID: s1", " PlacementType: AudioIcon", " PlacementID: icon", " Country: DE",
                         " PayableAmount: 0.25", " TransactionID: t9", " CustomTag: tag"}));
}

}  // namespace
}  // namespace services
