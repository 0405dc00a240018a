/*
 * Runs the timer in a simulated world and recognises a break by its trace line. The plain tests
 * put the timer alone in a small scene on top of the services, while the fixture loads GameHero to
 * follow a break through panel, buttons, crosshair, audio advert and time scale. Waits are chosen
 * just short of a limit and then just past it, so each check pins down when something happens as
 * well as that it does.
 */
#include "gameplay/ads_game_play.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/audio_ads/audio_ad_service.h"
#include "platform/weapon_switch/weapon_controller.h"
#include "services/audio_ad_sdk_manager.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"

namespace gameplay {
namespace {

using engine::Time;
using engine::testing::TraceCapture;

constexpr const char* kBreak = "gameplay advert break";

// The first scene's services, with the remote interval given (none: no remote configuration).
std::string Boot(std::optional<int> interval) {
    std::string components = R"({"type": "MyAdsScript", "debugMode": "Enable"}, {"type": "AudioAdSdkManager"})";
    if (interval) components += R"(, {"type": "RemoteConfig"})";
    return R"({"objects": [{"name": "Ads", "components": [)" + components + "]}]}";
}

// A failed ASSERT in here leaves only this helper; the calling test is marked failed but carries
// on.
void StartServices(engine::testing::World& world, std::optional<int> interval) {
    ASSERT_TRUE(world.LoadSceneJson(Boot(interval), "scenes/Boot.json"));
    if (interval) {
        // Has to be set before the timer's scene loads, because the timer reads its interval when
        // it is enabled and not again while it runs.
        services::RemoteConfig::instance->gameplay_TimerAd = static_cast<float>(*interval);
        services::RemoteConfig::instance->audio_ad = true;
    }
}

// Seconds of play from the timer's start to its first break; none within `most`.
std::optional<float> FirstBreak(engine::testing::World& world, float most) {
    TraceCapture trace;
    if (!world.LoadSceneJson(R"({"objects": [{"name": "Timer", "components": [{"type": "AdsGamePlay"}]}]})"))
        return std::nullopt;
    const float step = 0.5f;
    // The time returned is the end of the step in which the break came. For 45 s that is the 90th
    // step, where played is 44.5 and the result 45.0.
    for (float played = 0.0f; played < most; played += step) {
        world.StepSeconds(step);
        if (trace.Has(kBreak)) return played + step;
    }
    return std::nullopt;
}

TEST(AdsGamePlay, TheFirstBreakFollowsTheRemoteInterval) {
    struct Case {
        const char* what;
        std::optional<int> interval;
        bool adsBought;
        std::optional<float> firstBreak;
    };
    // Without a remote configuration the timer keeps its default of 60 s. Zero and negative
    // intervals reach it as they are and stop it in Update, so no break is expected.
    for (const Case& c : {Case{"no remote configuration", std::nullopt, false, 60.0f},
                          Case{"45 s", 45, false, 45.0f}, Case{"0", 0, false, std::nullopt},
                          Case{"negative", -5, false, std::nullopt}, Case{"no adverts bought", 45, true, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        engine::testing::World world;
        StartServices(world, c.interval);
        if (c.adsBought) engine::PlayerPrefs::SetInt(services::MyAdsScript::noAdsString, 1);
        // 600 s holds thirteen intervals of 45 s, so finding nothing means that breaks are off and
        // not merely late.
        const std::optional<float> found = FirstBreak(world, 600.0f);
        ASSERT_EQ(found.has_value(), c.firstBreak.has_value());
        if (found) {
            // Allows for one extra step of 0.5 s, in case the added-up frame times fall just short
            // of the interval at the expected step.
            EXPECT_NEAR(*found, *c.firstBreak, 0.51f);
        }
    }
}

TEST(AdsGamePlay, PausedTimeDoesNotCountAndAResetStartsOver) {
    engine::testing::World world;
    StartServices(world, 45);
    TraceCapture trace;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Timer", "components": [{"type": "AdsGamePlay"}]}]})"));
    auto& timer = *world.Find("Timer")->GetComponent<AdsGamePlay>();
    world.StepSeconds(30.0f);
    Time::timeScale = 0.0f;
    // Longer than the whole interval: if paused time counted, 30 + 60 = 90 s would have started a
    // break.
    world.StepSeconds(60.0f);
    Time::timeScale = 1.0f;
    EXPECT_FALSE(trace.Has(kBreak));
    timer.resetAdTime();
    // Without the reset the 30 s from before would make this 74 s and start a break; from zero it
    // stays 1 s short, and the next 1.5 s reach 45.5.
    world.StepSeconds(44.0f);
    EXPECT_FALSE(trace.Has(kBreak));
    world.StepSeconds(1.5f);
    EXPECT_TRUE(trace.Has(kBreak));
}

// GameHero with the hero in a helicopter whose crosshair is up.
class AdvertBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services come first so that the timer in GameHero finds the 45 s when the scene
        // enables it.
        StartServices(world, 45);
        ASSERT_TRUE(world.LoadScene("GameHero"));
        world.StepFrames(2);
        engine::GameObject* heli = world.engine().LoadTemplate("Helicopter");
        ASSERT_NE(heli, nullptr);
        weapons = heli->GetComponentInChildren<platform::WeaponController>(true);
        weapons->crosshair = world.engine().CreateGameObject("Crosshair");
        hub().UsedAICar = heli;
        // Drops the play time of the two frames above, so the test counts its seconds from zero.
        timer().resetAdTime();
    }
    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    AdsGamePlay& timer() { return *hub().gpAds; }
    bool ButtonsShown() {
        // Only the first button group is looked at, and it must be both fully opaque and
        // interactable to count as shown.
        const auto* group = hub().gpButtons.front()->GetComponent<engine::CanvasGroup>();
        return group->alpha == 1.0f && group->interactable;
    }
    bool PanelShown() { return hub().AdsLoadingPanel->activeSelf(); }
    bool CrosshairShown() { return weapons->crosshair->activeSelf(); }

    engine::testing::World world;
    platform::WeaponController* weapons = nullptr;
};

// No advert controller runs here, so no interstitial shows: the break ends all the same. Two
// breaks in a row show the panel's routine starts again each time it is shown.
TEST_F(AdvertBreakTest, ABreakFreezesTheGameAndTheLoadingPanelGivesItBack) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TraceCapture trace;
        world.StepSeconds(44.0f);
        platform::AudioAdService& audio = platform::AudioAdService::Current();
        // Put on just before the break, so that finding no audio advert afterwards shows the break
        // took it away.
        audio.ShowAd(services::AudioAdSdkManager::instance->iconPlacementKey);
        ASSERT_TRUE(audio.IsAnyAdPlaying());
        // 44 + 0.9 = 44.9 s is still short of the interval; the 0.2 s after it makes 45.1 and
        // starts the break.
        world.StepSeconds(0.9f);
        ASSERT_FALSE(PanelShown());
        world.StepSeconds(0.2f);
        ASSERT_TRUE(trace.Has(kBreak));
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(ButtonsShown());
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_FALSE(audio.IsAnyAdPlaying());
        EXPECT_FALSE(CrosshairShown());

        world.StepSeconds(1.0f);  // real time, at time scale 0
        // The game runs again while the panel is still up; the panel goes, and buttons and
        // crosshair return, only in the next half second.
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(world.log().Contains("======================= Show Interstitial ======================="));
        world.StepSeconds(0.55f);
        EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Interstitial_ad_watched"));
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(ButtonsShown());
        EXPECT_TRUE(CrosshairShown());
        // Keeps this round's lines from satisfying the next round's log checks.
        world.log().Clear();
        world.StepSeconds(5.0f);  // past any interstitial on screen
        // The 5 s above ran at normal speed and counted; left in, they would make the next round's
        // first 44 s into 49 and bring the break too early.
        timer().resetAdTime();
    }
}

TEST(AdsGamePlay, AnAudioIconRequestIsShownOnce) {
    engine::testing::World world;
    StartServices(world, 45);
    world.StepSeconds(1.0f);  // the audio service starts and its icon becomes available
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Timer", "components": [{"type": "AdsGamePlay"}]}]})"));
    world.StepFrames(1);
    world.Find("Timer")->GetComponent<AdsGamePlay>()->ShowAudioIconAd();
    services::MyAdsScript* ads = services::MyAdsScript::Instance();
    // The first call uses up the single request and the second finds none, which is why both lines
    // are counted once.
    ads->ShowAudioAd();
    ads->ShowAudioAd();
    EXPECT_EQ(world.log().Count("Show audioad Icon ad"), 1);
    EXPECT_EQ(world.log().Count("=============> Showing adeeo ads <==============="), 1);
}

}  // namespace
}  // namespace gameplay
