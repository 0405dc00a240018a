/*
 * Plays whole advert sessions against a scripted mediation service and checks what callers, event
 * subscribers, the log and the trace see. AdsRun builds a world, applies a test's script to the
 * service settings, loads a small scene and steps 2.5 s, so a test starts with its first loads
 * already tried. Tests then ask for adverts through MyAdsScript and move time by hand: a refusal
 * can come inside the call, while a reward needs time stepped past the video's end. Times written
 * as t count from StartAdController, so AdsRun hands over at t = 2.5.
 */
#include "services/ad_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "platform/ad_mediation/mediation_service.h"
#include "platform/native_alert/native_alert.h"
#include "services/ad_constants.h"
#include "services/my_ads_script.h"

namespace services {
namespace {

using engine::testing::TraceCapture;
using platform::MediationSettings;

// Nothing in this scene starts the controller, so AdsRun calls StartAdController itself.
constexpr const char* kAdsScene = R"({"name": "Ads", "objects": [
    {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}, {"type": "AdController"}]}]})";

// Counts the controller's outcome events for one test.
struct Outcomes {
    int paid = 0;
    int cancelled = 0;
    int none = 0;
    // The handlers hold a raw pointer to this object, so it must stay where it was built. Naming
    // it as owner lets the destructor remove them.
    Outcomes() {
        AdController::gaveRewardMethod().Subscribe([this] { ++paid; }, this);
        AdController::cancelRewardedAdMethod().Subscribe([this] { ++cancelled; }, this);
        AdController::noRewardedVideoMethod().Subscribe([this] { ++none; }, this);
    }
    // Declare an Outcomes after its AdsRun: it is then destroyed first, while the events still
    // exist.
    ~Outcomes() {
        AdController::gaveRewardMethod().UnsubscribeOwner(this);
        AdController::cancelRewardedAdMethod().UnsubscribeOwner(this);
        AdController::noRewardedVideoMethod().UnsubscribeOwner(this);
    }
};

// A started controller on the stand-in service, scripted by `script` (defaults otherwise).
class AdsRun {
public:
    explicit AdsRun(const std::function<void(MediationSettings&)>& script = {}) {
        // Settings go in before the service starts, so the very first load already meets the
        // script.
        settings() = {};
        // The default argument and the "watched" case give an empty std::function, which would
        // throw if called.
        if (script) script(settings());
        EXPECT_TRUE(world.LoadSceneJson(kAdsScene));
        controller().StartAdController();
        world.StepSeconds(2.5f);  // service ready, units loaded, rewarded pacing over
    }
    // Follows the reference unchecked, so use it only once the scene has loaded.
    AdController& controller() { return *AdController::instance; }
    MyAdsScript& ads() { return *MyAdsScript::Instance(); }
    MediationSettings& settings() { return platform::MediationService::Current().settings; }
    platform::MediationService& service() { return platform::MediationService::Current(); }
    void WatchToTheEnd() { world.StepSeconds(settings().showSeconds + 0.5f); }

    // As a member it is built before the constructor body runs and outlives whatever a test
    // declares after its AdsRun.
    engine::testing::World world;
};

// Checks both channels for each ending: the request's own callback and the static events. NoVideo
// and DisplayFailed differ only in the callback; both raise noRewardedVideoMethod and show the
// alert.
TEST(AdController, RewardedOutcomes) {
    struct Case {
        const char* name;
        std::function<void(MediationSettings&)> script;
        RewardOutcome outcome;
        int paid, cancelled, none;
        bool alert;
    };
    const Case cases[] = {
        {"watched", {}, RewardOutcome::Rewarded, 1, 0, 0, false},
        {"closed early", [](MediationSettings& s) { s.rewarded.rewardPaid = false; }, RewardOutcome::Skipped, 0, 1, 0,
         false},
        {"unavailable", [](MediationSettings& s) { s.rewarded.fill = false; }, RewardOutcome::NoVideo, 0, 0, 1, true},
        {"display fails", [](MediationSettings& s) { s.rewarded.displayFails = true; }, RewardOutcome::DisplayFailed, 0,
         0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run per case keeps counts, alerts and pacing out of the next one.
        AdsRun run(c.script);
        Outcomes outcomes;
        std::vector<RewardOutcome> heard;
        run.ads().ShowRewardedVideo([&](RewardOutcome o) { heard.push_back(o); });
        EXPECT_EQ(outcomes.paid, 0);  // never inside the show call
        // The two steps stop half a second before the video's end and half a second after it.
        run.world.StepSeconds(run.settings().showSeconds - 0.5f);
        EXPECT_EQ(outcomes.paid, 0);  // a watched video is still on screen
        run.world.StepSeconds(1.0f);
        // Comparing the whole list also proves that the callback was told exactly once.
        EXPECT_EQ(heard, std::vector<RewardOutcome>{c.outcome});
        EXPECT_EQ(outcomes.paid, c.paid);
        EXPECT_EQ(outcomes.cancelled, c.cancelled);
        EXPECT_EQ(outcomes.none, c.none);
        const auto& alerts = platform::NativeAlert::Current().shown;
        // Stops on a wrong count, so alerts[0] is not read from an empty list.
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts[0].title, "Try Later");
            EXPECT_EQ(alerts[0].message, "Ad is Not Available right now.");
        }
    }
}

TEST(AdController, ALaterVideoOfAnotherCallerPaysOnlyThatCaller) {
    AdsRun run;
    int first = 0;
    int second = 0;
    // The comparison adds 1 for Rewarded and 0 for any other outcome.
    run.ads().ShowRewardedVideo([&](RewardOutcome o) { first += o == RewardOutcome::Rewarded; });
    // Asked while the first is on screen: no video for this one, the first keeps its own.
    std::optional<RewardOutcome> meanwhile;
    run.ads().ShowRewardedVideo([&](RewardOutcome o) { meanwhile = o; });
    // No time has been stepped since the request: the refusal arrives inside the call.
    EXPECT_EQ(meanwhile, RewardOutcome::NoVideo);
    run.WatchToTheEnd();
    EXPECT_EQ(first, 1);
    // Outlasts the two-second pacing, so the next request is accepted.
    run.world.StepSeconds(2.5f);
    run.ads().ShowRewardedVideo([&](RewardOutcome o) { second += o == RewardOutcome::Rewarded; });
    run.WatchToTheEnd();
    // Still 1: the first callback was dropped after its own video and does not hear the second.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The checks fall about 0.1 s and 2.1 s after the close, on either side of the two-second gap.
TEST(AdController, RewardedVideosArePacedTwoSecondsApart) {
    AdsRun run;
    run.ads().ShowRewardedVideo();
    run.world.StepSeconds(run.settings().showSeconds + 0.1f);
    EXPECT_FALSE(run.ads().IsRewardedAdAvailable());
    run.world.StepSeconds(2.0f);
    EXPECT_TRUE(run.ads().IsRewardedAdAvailable());
}

// The two requests come about 0.5 s and 1.5 s after the close; the first is refused and the second
// shows.
TEST(AdController, InterstitialRightAfterTheLastIsRefusedAndLoads) {
    AdsRun run;
    run.ads().ShowInterstatialAd();
    run.world.StepSeconds(run.settings().showSeconds + 0.1f);
    ASSERT_TRUE(run.world.log().Contains("-------- Interstitial dismissed --------"));
    run.world.StepSeconds(0.4f);  // 0.5 s after the close
    // Clearing the log before each request makes the checks below speak of that request alone.
    run.world.log().Clear();
    run.ads().ShowInterstatialAd();
    EXPECT_TRUE(run.world.log().Contains("-------- Interstitial Ad is not ready yet --------"));
    EXPECT_TRUE(run.controller().isInterstitialAdisbeingLoaded);
    run.world.StepSeconds(1.0f);
    run.world.log().Clear();
    run.ads().ShowInterstatialAd();
    EXPECT_FALSE(run.world.log().Contains("not ready yet"));
    // The sound going off serves as the sign that this request was not turned away.
    EXPECT_TRUE(run.world.log().Contains("-------- Game Sound => OFF --------"));
}

// Either stored switch is the one no-adverts state: no banner, medium rectangle, interstitial
// or app-open advert, while rewarded videos still pay.
TEST(AdController, NoAdvertsLeavesOnlyRewardedVideos) {
    for (const char* key : {"ADS_KEY", "KZNoAds_inapp"}) {
        SCOPED_TRACE(key);
        AdsRun run;
        // Set after the units have loaded, so the refusal cannot come from a lack of adverts. The
        // keys have opposite senses: ADS_KEY means no adverts at 0, the other at 1.
        engine::PlayerPrefs::SetInt(key, std::string(key) == "ADS_KEY" ? 0 : 1);
        Outcomes outcomes;
        TraceCapture trace;
        run.ads().ShowBannerAD();
        run.ads().ShowMRecAD();
        run.ads().ShowInterstatialAd();
        run.ads().ShowAppOpenAD();
        run.world.StepSeconds(1.0f);
        EXPECT_FALSE(run.service().IsBannerVisible(run.controller().bannerAdUnitId));
        EXPECT_FALSE(run.service().IsBannerVisible(run.controller().mrecAdUnitId));
        // Must come before the rewarded request, which does show. The message is evaluated only on
        // failure, so front() is not called on an empty list.
        EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
        EXPECT_FALSE(run.controller().IsInterstitialAdAvailable());
        EXPECT_FALSE(run.controller().IsAppOpenAdAvailable());
        run.ads().ShowRewardedVideo();
        run.WatchToTheEnd();
        EXPECT_EQ(outcomes.paid, 1);
    }
}

// Delays double from 2 s and stop growing at 64 s, which puts the failures at about 0, 2, 6, 14,
// 30, 62, 126 and 190.
TEST(AdController, FailedLoadsBackOffUpToAMinute) {
    AdsRun run([](MediationSettings& s) { s.interstitial.fill = false; });
    // First failure at once; retries 2 s, then 4 s later.
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load with error code: NoFill"), 2);
    run.world.StepSeconds(2.0f);  // t = 4.5: the second retry comes at about 6
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load"), 2);
    run.world.StepSeconds(2.0f);
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load"), 3);
    // These 120 s bring t to 126.5, just past the seventh failure.
    run.world.StepSeconds(8.0f + 16.0f + 32.0f + 64.0f);
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load"), 7);
    // t = 189.5, short of 190. Two more seconds reach the eighth failure, 64 s after the seventh;
    // further doubling would have made that 128 s.
    run.world.StepSeconds(63.0f);
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load"), 7);
    run.world.StepSeconds(2.0f);
    EXPECT_EQ(run.world.log().Count("Interstitial failed to load"), 8);
}

// A rewarded failure keeps one reload pending, so retries never double up.
TEST(AdController, RewardedRetriesKeepOneTimer) {
    AdsRun run([](MediationSettings& s) { s.rewarded.fill = false; });
    run.world.StepSeconds(11.0f);  // t = 13.5: failures at about 0, 2, 6; the next at 14
    EXPECT_EQ(run.world.log().Count("Rewarded ad failed to load"), 3);
    run.world.StepSeconds(31.0f);  // then 30; the one after at 62
    EXPECT_EQ(run.world.log().Count("Rewarded ad failed to load"), 5);
    // Five failures make the next wait 2^5 = 32 s, hence 62 after 30.
    EXPECT_EQ(run.controller().rewardedRetryAttempt, 5);
}

TEST(AdController, AppOpenBackOffResetsOnSuccess) {
    AdsRun run([](MediationSettings& s) { s.appOpen.fill = false; });
    run.world.StepSeconds(4.0f);  // failures at about 0, 2, 6
    EXPECT_EQ(run.controller().appOpenRetryAttempt, 3);
    run.settings().appOpen.fill = true;
    // t = 14.5, past the retry due at 14. That load succeeds and clears the count.
    run.world.StepSeconds(8.0f);
    EXPECT_EQ(run.controller().appOpenRetryAttempt, 0);
    EXPECT_TRUE(run.service().IsAdReady(run.controller().appOpenAdUnitId));
    // The advert already loaded can still show; the reload after its close is what fails.
    run.settings().appOpen.fill = false;
    run.ads().ShowAppOpenAD();
    run.world.StepSeconds(1.0f);  // closes with a reload that fails
    run.world.StepSeconds(run.settings().showSeconds);
    // Read about 1 s after the close, before the 2 s retry, so one new failure is counted. Without
    // the reset it would be 4.
    EXPECT_EQ(run.controller().appOpenRetryAttempt, 1);
}

// Showing gets two frames before its checks, while hiding must take effect within the call.
TEST(AdController, BannerShowsAndHides) {
    AdsRun run;
    run.ads().ShowBannerAD();
    run.world.StepFrames(2);
    EXPECT_TRUE(run.controller().isBannerAdShowing);
    EXPECT_TRUE(run.service().IsBannerVisible(run.controller().bannerAdUnitId));
    run.ads().HideBannerAD();
    EXPECT_FALSE(run.controller().isBannerAdShowing);
    EXPECT_FALSE(run.service().IsBannerVisible(run.controller().bannerAdUnitId));
    run.ads().ShowMRecAD();
    run.world.StepFrames(2);
    EXPECT_TRUE(run.controller().isMRECBannerAdShowing);
    run.ads().HideMrecAD();
    EXPECT_FALSE(run.controller().isMRECBannerAdShowing);
}

TEST(AdController, AppOpenRequestAfterAFullScreenAdvertIsSkippedOnce) {
    AdsRun run;
    run.ads().ShowInterstatialAd();
    run.world.StepSeconds(run.settings().showSeconds + 0.1f);
    const std::string unit = run.controller().appOpenAdUnitId;
    // Without a ready unit the last check would pass with nothing shown, so the test stops here.
    ASSERT_TRUE(run.service().IsAdReady(unit));
    run.controller().OnApplicationPause(false);  // back from the background
    EXPECT_TRUE(run.service().IsAdReady(unit));  // skipped: still unshown
    run.controller().OnApplicationPause(false);
    // No longer ready means shown: the skip covered one return to the game, not the next.
    EXPECT_FALSE(run.service().IsAdReady(unit));
}

// The bundled first scene starts the services through its scene events.
TEST(AdController, AppOpenOverTheFirstSceneOnlyOnLaterStarts) {
    engine::testing::World world;
    {
        TraceCapture trace;
        ASSERT_TRUE(world.LoadScene("Splash"));
        world.StepSeconds(1.0f);
        // The first start stores this flag. It outlives Restart and lets the second start show the
        // advert.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AppOpenSplash"), 1);
        EXPECT_EQ(trace.Count("ads show APPOPEN "), 0);
        const auto& lines = world.log().lines();
        const auto at = [&](const std::string& text) {
            return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
        };
        // A greater position is a later line: on the first start the app-open unit is set up after
        // the rewarded one.
        EXPECT_GT(at("-------- Initializing App Open Ad --------"), at("-------- Initializing Rewarded Ad --------"));
    }
    world.Restart();
    TraceCapture trace;
    ASSERT_TRUE(world.LoadScene("Splash"));
    world.StepSeconds(1.0f);
    EXPECT_EQ(trace.Count("ads show APPOPEN "), 1);
    const auto& lines = world.log().lines();
    const auto at = [&](const std::string& text) {
        return std::find_if(lines.rbegin(), lines.rend(), [&](const auto& l) { return l.text == text; });
    };
    // Read from the end: the last start set up the app-open unit before the rewarded one.
    EXPECT_GT(at("-------- Initializing App Open Ad --------"), at("-------- Initializing Rewarded Ad --------"));
}

TEST(AdController, SecondControllerRemovesItselfButCountsTheSession) {
    AdsRun run;
    AdController* first = &run.controller();
    ASSERT_TRUE(run.world.LoadSceneJson(R"({"name": "Later", "objects": [
        {"name": "Copy", "components": [{"type": "AdController"}]}]})"));
    // The first controller survives the scene change because dontDestroyOnLoad defaults to true.
    // One frame lets the copy's removal finish before objects are counted.
    run.world.StepFrames(1);
    EXPECT_EQ(AdController::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdController>().size(), 1u);
    // One session for the first controller and one for the copy, although the copy removed itself.
    EXPECT_EQ(AdConstants::getGameSession(), 2);
}

// With no controller, availability answers false and a rewarded request still tells its callback,
// so a waiting caller is not left hanging.
TEST(AdController, MissingControllerIsLoggedNotFollowed) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Ads", "objects": [
        {"name": "AdsManager", "components": [{"type": "MyAdsScript", "debugMode": "Enable"}]}]})"));
    MyAdsScript& ads = *MyAdsScript::Instance();
    EXPECT_FALSE(ads.IsRewardedAdAvailable());
    std::optional<RewardOutcome> heard;
    ads.ShowRewardedVideo([&](RewardOutcome o) { heard = o; });
    ads.ShowInterstatialAd();
    EXPECT_EQ(heard, RewardOutcome::NoVideo);
    EXPECT_EQ(world.log().Count("AdController instance is null."), 2);
    EXPECT_TRUE(world.log().Contains("======================= Show Interstitial ======================="));
}

// Of two prompts only the first reaches the subscriber; the second follows the rating, after which
// RATE_KEY reads 0.
TEST(AdController, RateMenuOnlyWhileRatingIsAllowed) {
    AdsRun run;
    int asked = 0;
    AdController::reviewDialogMethod().Subscribe([&] { ++asked; });
    run.controller().PromptRateMenu(true);
    AdConstants::userHasRatedApp();
    run.controller().PromptRateMenu(true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RATE_KEY"), 0);
}

// A session passes when the interval divides it: 4 by 2 leaves 0, 3 by 2 leaves 1. Zero cannot be
// a divisor and has its own answer, true for session 0 and false for session 1. An interval of -1
// lets session 3 through.
TEST(AdConstants, FirstAppOpenBySession) {
    struct Case {
        int session, every;
        bool can;
    };
    for (const Case& c :
         {Case{4, 2, true}, Case{3, 2, false}, Case{0, 0, true}, Case{1, 0, false}, Case{3, -1, true}}) {
        SCOPED_TRACE(testing::Message() << c.session << " / " << c.every);
        engine::testing::World world;
        engine::PlayerPrefs::SetInt("GameSession", c.session);
        AdConstants::Current().firstAppOpenSession = c.every;
        EXPECT_EQ(AdConstants::CanShowFirstAppOpen(), c.can);
    }
}

}  // namespace
}  // namespace services
