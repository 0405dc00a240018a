/*
 * Plays the shipped scenes through the main menu and checks what a player or a service would
 * notice: visible objects, sounds, opened pages, reported events, adverts and coins. Most tests
 * enter through Reach, which sets the advert service's answers, walks from the splash to the menu
 * and leaves it one frame old. Time moves only when a test steps the world, so delays can be
 * checked from both sides. The last two tests load the menu directly, without the services that
 * the road from the splash brings.
 */
#include "shell/main_menu_manager.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ad_mediation/mediation_service.h"
#include "platform/touch_input/touch_input.h"
#include "services/ad_controller.h"
#include "services/my_ads_script.h"
#include "services/remote_config.h"
#include "shell/nx_sound_center.h"

namespace shell {
namespace {

using engine::PlayerPrefs;
using engine::testing::TraceCapture;
using services::AdController;

// The road from the splash to the menu, with the advert service started as the first
// scene's services would start it.
class MainMenuTest : public ::testing::Test {
protected:
    // `script` sets how the advert service answers.
    void Reach(const std::function<void(platform::MediationSettings&)>& script = {}) {
        // Set before the advert controller starts, so its first requests already get the scripted
        // answers.
        if (script) script(ads());
        ASSERT_TRUE(world.LoadScene("Splash"));
        AdController::instance->StartAdController();
        // Has to outlast the splash screen; the check below shows at once when it no longer does.
        world.StepSeconds(3.7f);
        ASSERT_EQ(world.ActiveSceneName(), "MainMenu");
        world.StepFrames(1);
    }
    MainMenu_Manager& menu() { return *MainMenu_Manager::instance; }
    platform::MediationSettings& ads() { return platform::MediationService::Current().settings; }

    void Tap(const std::string& path) { ASSERT_TRUE(world.Tap(path)) << path; }
    // Find passes over inactive objects, so false means hidden as well as missing.
    bool Shown(const std::string& path) { return world.Find(path) != nullptr; }
    std::string Clicked() {
        // Gives the clip last put on the button source, whether or not it is still sounding, and
        // an empty name when there is none.
        const engine::AudioClip* clip = NX_SoundCenter::instance->buttonAudioSource->clip.get();
        return clip ? clip->name : "";
    }
    int StoredCoins() {
        // Reads the saved entry and not the PlayerPrefs call, so the stored type is checked along
        // with the value.
        const auto entry = engine::testing::StoredPrefs(world)["TotalCoinsEarned"];
        EXPECT_EQ(entry["type"], "int");
        return entry["value"].get<int>();
    }
    std::string CoinsText() { return world.Find("Canvas/MainMenuPanel/CoinsText")->GetComponent<engine::Text>()->text; }
    // A watched rewarded video for the menu, from the tap to the payment.
    void WatchRewardedVideo() {
        Tap("Canvas/MainMenuPanel/RewardedCoinsButton");
        // The extra half second leaves room for the video to open and for its reward to arrive.
        world.StepSeconds(ads().showSeconds + 0.5f);
    }

    engine::testing::World world;
    TraceCapture trace;
};

TEST_F(MainMenuTest, OpensWithTheFirstModelMusicBannerAndLaterTheCoins) {
    Reach();
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: MainManu_Screen"));
    EXPECT_TRUE(Shown("Models/Hero0"));
    EXPECT_TRUE(Shown("Models/FxParticles"));
    EXPECT_FALSE(Shown("Models/Hero1"));
    EXPECT_TRUE(NX_SoundCenter::instance->bgAudioSource->isPlaying());
    EXPECT_TRUE(world.log().Contains("======================= Show Mediation Banner ======================="));
    EXPECT_TRUE(world.log().Contains("======================= Hide Mediation MREC ======================="));
    EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
    EXPECT_EQ(CoinsText(), "0");
    // Changed only after the menu has opened, so the step from "0" to "1200" can come only from
    // the refresh three seconds after Awake.
    PlayerPrefs::SetInt("TotalCoinsEarned", 1200);
    world.StepSeconds(3.0f);
    EXPECT_EQ(CoinsText(), "1200");
}

TEST_F(MainMenuTest, PlayLoadsTheNextSceneAtOnceWithoutAnInterstitial) {
    Reach();
    services::RemoteConfig::instance->inter_ad_play_Btn = false;  // the bundled remote values turn it on
    Tap("Canvas/MainMenuPanel/PlayButton");
    EXPECT_TRUE(trace.Has("analytics play_btn_clk"));
    EXPECT_TRUE(trace.Has("attribution p7k2qa"));
    EXPECT_EQ(Clicked(), "PlayStart");
    EXPECT_FALSE(world.log().Contains("Show Interstitial"));
    // The scene asked for by Play becomes active on the following frame, not inside the tap.
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "CharacterSelection");
}

TEST_F(MainMenuTest, PlayShowsAnInterstitialWhenTheRemoteSwitchIsOn) {
    Reach();
    world.engine().CreateGameObject("Remote")->AddComponent<services::RemoteConfig>()->inter_ad_play_Btn = true;
    Tap("Canvas/MainMenuPanel/PlayButton");
    EXPECT_TRUE(world.log().Contains("======================= Show Interstitial ======================="));
    // One frame is enough even with the advert requested, which shows that Play does not wait for
    // it.
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "CharacterSelection");
}

TEST_F(MainMenuTest, SettingsPanelShowsAnInterstitialEveryTime) {
    Reach();
    for (int opening = 1; opening <= 2; ++opening) {
        Tap("Canvas/MainMenuPanel/SettingsButton");
        EXPECT_TRUE(Shown("Canvas/GameSettingsPanel"));
        EXPECT_FALSE(Shown("Models/Hero0"));
        EXPECT_EQ(Clicked(), "SettingsOpen");
        // The count must equal the number of openings so far, 1 and then 2, so each opening adds
        // exactly one advert and closing adds none.
        EXPECT_EQ(world.log().Count("======================= Show Interstitial ======================="), opening);
        Tap("Canvas/GameSettingsPanel/CloseButton");
        EXPECT_FALSE(Shown("Canvas/GameSettingsPanel"));
        EXPECT_TRUE(Shown("Models/Hero0"));
        EXPECT_EQ(Clicked(), "SettingsClose");
    }
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "analytics Setting_Clk"), 2);
    EXPECT_TRUE(trace.Has("attribution s5d1hv"));
}

TEST_F(MainMenuTest, PanelLinksOpenTheirPagesWithTheirEvents) {
    Reach();
    struct Case {
        const char* opener;
        const char* panel;
        const char* action;
        const char* event;
        const char* token;  // none for the privacy policy
        const char* url;
        const char* before;  // a tap the action needs first: the rate button waits for four stars
    };
    const Case cases[] = {
        {"RateButton", "RateUsGamePanel", "RateNowButton", "RateUS_Clk", "r9t3wc",
         "market://details?id=com.herocity.game", "Stars/Star3"},
        {"MoreGamesButton", "MoreGamePanel", "OpenStoreButton", "MoreGames_Clk", "g2n6rb",
         "https://play.google.com/store/apps/developer?id=Hero+City+Games", nullptr},
        {"PrivacyButton", "PrivacyPolicy", "ReadButton", "Privacy_Policy_Clk", nullptr,
         "https://herocitygames.example/privacy-policy", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Emptied for each row, because a "ButtonClick" left by the row before would satisfy the
        // check below.
        NX_SoundCenter::instance->buttonAudioSource->clip = nullptr;
        Tap(std::string("Canvas/MainMenuPanel/") + c.opener);
        EXPECT_TRUE(Shown(std::string("Canvas/") + c.panel));
        EXPECT_EQ(Clicked(), "ButtonClick");
        if (c.before) Tap(std::string("Canvas/") + c.panel + "/" + c.before);
        // Drops the events of opening the panel, so the comparison below covers the action alone.
        trace.lines.clear();
        Tap(std::string("Canvas/") + c.panel + "/" + c.action);
        const std::vector<std::string> expected =
            c.token
                ? std::vector<std::string>{std::string("analytics ") + c.event, std::string("attribution ") + c.token}
                : std::vector<std::string>{std::string("analytics ") + c.event};
        // Comparing whole lists also fixes the order, analytics before attribution, and rejects
        // extra events; the privacy row must send no token.
        EXPECT_EQ(trace.lines, expected);
        EXPECT_EQ(world.engine().openedURLs().back(), c.url);
        Tap(std::string("Canvas/") + c.panel + "/CloseButton");
        EXPECT_FALSE(Shown(std::string("Canvas/") + c.panel));
        EXPECT_TRUE(Shown("Models/Hero0"));
    }
}

TEST_F(MainMenuTest, ExitQuitsOneAndAHalfSecondsAfterTheTap) {
    Reach();
    Tap("Canvas/MainMenuPanel/ExitButton");
    EXPECT_TRUE(trace.Has("analytics Exit_Clk"));
    EXPECT_TRUE(trace.Has("attribution e8j4lu"));
    // Declining must close the panel without quitting, and the panel must open again afterwards.
    Tap("Canvas/ExitGamePanel/NoButton");
    EXPECT_FALSE(Shown("Canvas/ExitGamePanel"));
    Tap("Canvas/MainMenuPanel/ExitButton");
    Tap("Canvas/ExitGamePanel/YesButton");
    EXPECT_TRUE(trace.Has("analytics Exit_Yes_clk"));
    EXPECT_TRUE(trace.Has("attribution x4m8ze"));
    // The two steps bracket the 1.5 second delay: nothing at 1.4 seconds, and the quit is
    // requested by 1.6.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(world.engine().quitRequested());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(MainMenuTest, WatchedVideoPaysFiveHundredCoins) {
    Reach();
    PlayerPrefs::SetInt("TotalCoinsEarned", 40);
    WatchRewardedVideo();
    // 40 stored coins plus the 500 for the video.
    EXPECT_EQ(StoredCoins(), 540);
    EXPECT_EQ(CoinsText(), "540");
    EXPECT_TRUE(trace.Has("analytics Rewarded_Video_Watched_MainManu"));
    EXPECT_TRUE(trace.Has("attribution v3q7yf"));
    EXPECT_TRUE(AdController::gaveRewardMethod().empty());
}

TEST_F(MainMenuTest, VideoRewardStopsAtTheLargestTotal) {
    Reach();
    // Only 100 short of the limit, so adding 500 would pass it by 400; the total has to stop at
    // the limit and not wrap to a negative number.
    PlayerPrefs::SetInt("TotalCoinsEarned", std::numeric_limits<int>::max() - 100);
    WatchRewardedVideo();
    EXPECT_EQ(StoredCoins(), std::numeric_limits<int>::max());
}

TEST_F(MainMenuTest, UnavailableVideoLeavesNoHandlerBehind) {
    // The service has no video to offer, so the request must give up its reward handler unpaid.
    Reach([](auto& s) { s.rewarded.fill = false; });
    WatchRewardedVideo();
    EXPECT_TRUE(world.log().Contains("-------- No Rewarded Ad Available --------"));
    EXPECT_TRUE(AdController::gaveRewardMethod().empty());
    AdController::gaveRewardMethod().Invoke();  // a later video of another screen
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 0);
}

TEST_F(MainMenuTest, VideoClosedEarlyPaysNothingNowOrLater) {
    // The video is shown but closes without a reward.
    Reach([](auto& s) { s.rewarded.rewardPaid = false; });
    WatchRewardedVideo();
    EXPECT_TRUE(world.log().Contains("-------- Reward Skipped --------"));
    EXPECT_TRUE(AdController::gaveRewardMethod().empty());
    // The next video does pay, so a handler left over from the first would now bring the menu 500
    // coins it had not earned.
    ads().rewarded.rewardPaid = true;
    world.StepSeconds(2.0f);
    services::MyAdsScript::Instance()->ShowRewardedVideo();  // another screen's video
    world.StepSeconds(ads().showSeconds + 0.5f);
    // Proves that a reward really was given, so the zero below means the menu ignored it and not
    // that nothing happened.
    EXPECT_TRUE(world.log().Contains("-------- Gave Reward --------"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 0);
}

TEST_F(MainMenuTest, TwoTapsAndTwoRewardEventsPayOnce) {
    Reach();
    Tap("Canvas/MainMenuPanel/RewardedCoinsButton");
    world.StepFrames(2);
    // The second tap falls while the first request is still open and must not add another handler.
    Tap("Canvas/MainMenuPanel/RewardedCoinsButton");
    world.StepSeconds(0.5f);
    EXPECT_EQ(AdController::gaveRewardMethod().count(), 1u);
    AdController::gaveRewardMethod().Invoke();
    // The first call pays 500 and the handler goes with it, so this one finds nobody and the total
    // stays at 500.
    AdController::gaveRewardMethod().Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 500);
    world.StepSeconds(ads().showSeconds);  // the video itself closes paid: nobody is waiting
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 500);
}

TEST_F(MainMenuTest, RewardAfterTheMenuIsGoneIsNeverPaidToIt) {
    Reach();
    Tap("Canvas/MainMenuPanel/RewardedCoinsButton");
    // Long enough for the video to be on screen when Play takes the menu away.
    world.StepSeconds(0.5f);
    Tap("Canvas/MainMenuPanel/PlayButton");
    world.StepFrames(1);
    ASSERT_EQ(world.ActiveSceneName(), "CharacterSelection");
    // Leaving the scene disables the menu, which cancels its request, so the handler is gone
    // before the video finishes.
    EXPECT_TRUE(AdController::gaveRewardMethod().empty());
    world.StepSeconds(ads().showSeconds);
    EXPECT_TRUE(world.log().Contains("-------- Gave Reward --------"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 0);
    // A reward callback into the departed menu could show up here as an exception.
    EXPECT_EQ(world.log().CountOf(engine::LogType::Exception), 0);
}

TEST_F(MainMenuTest, RewardWhileTheMenuIsDisabledPaysNothing) {
    Reach();
    Tap("Canvas/MainMenuPanel/RewardedCoinsButton");
    world.StepSeconds(0.5f);
    // Here the menu object stays loaded, so it is OnDisable alone that must cancel the request.
    menu().enabled = false;
    world.StepSeconds(ads().showSeconds);
    // Enabled again only after the video has ended; neither the late reward nor the return may
    // pay, and the flag must be clear.
    menu().enabled = true;
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoinsEarned"), 0);
    EXPECT_FALSE(menu().isRewardedVideoClicked);
}

TEST_F(MainMenuTest, LoadingBarWithNoDelayLoadsOnTheThirdFrame) {
    Reach();
    menu().loadingDelayTime = 0.0f;
    menu().StartCoroutine(menu().LoadingSceneManager("CharacterSelection"));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
    EXPECT_FALSE(Shown("Models/Hero0"));
    // Even with no fill time the bar is still empty after this wait. The next frame fills it while
    // the menu stays active, and the frame after that changes the scene.
    world.StepSeconds(0.5f);
    const auto* bar = world.Find("Canvas/LoadingPanel/LoadingBarFrame/LoadingBar")->GetComponent<engine::Image>();
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "CharacterSelection");
}

TEST_F(MainMenuTest, ReleasesTheCursorLockWhenAsked) {
    Reach();
    platform::TouchInput::Current().cursorLockState = platform::CursorLockMode::Locked;
    // The release happens in Update, so it takes a frame, and the flag must then be cleared by the
    // menu itself.
    menu().isUnlockedCursor = true;
    world.StepFrames(1);
    EXPECT_EQ(platform::TouchInput::Current().cursorLockState, platform::CursorLockMode::None);
    EXPECT_FALSE(menu().isUnlockedCursor);
}

TEST(MainMenu, SelectedCharacterModelOrAWarning) {
    // Index 2 is among the six models and 9 is not; the empty path marks the case that expects the
    // warning.
    for (const auto& [selected, shown] : {std::pair{2, "Models/Hero2"}, std::pair{9, ""}}) {
        // Built inside the loop, so the second case does not inherit the first one's scene or log.
        engine::testing::World world;
        // Must be stored before the scene loads, since the menu picks its model while it awakes.
        PlayerPrefs::SetInt("currentSelectedPlayer", selected);
        ASSERT_TRUE(world.LoadScene("MainMenu"));
        if (*shown) {
            EXPECT_NE(world.Find(shown), nullptr);
            EXPECT_EQ(world.Find("Models/Hero0"), nullptr);
        } else {
            EXPECT_TRUE(world.log().Contains("no model for character 9 among 6"));
            // The particles do not depend on the index, so they show even when no model does.
            EXPECT_NE(world.Find("Models/FxParticles"), nullptr);
        }
    }
}

TEST(MainMenu, WithoutServicesButtonsStillWork) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("MainMenu"));
    // Goes just past the three second coin refresh, so that the refresh also runs without
    // services.
    world.StepSeconds(3.1f);
    EXPECT_EQ(world.Find("Canvas/MainMenuPanel/CoinsText")->GetComponent<engine::Text>()->text, "0");
    // Called directly, so the request is made whatever state the button is in.
    MainMenu_Manager::instance->RewardedAdMainMenu();
    world.StepSeconds(0.2f);
    MainMenu_Manager::instance->Play();
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "CharacterSelection");
    EXPECT_EQ(world.log().CountOf(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace shell
