/*
 * Runs the hub's button methods against a hero scene, calling them directly as a button would. The
 * fixture enters the scene and wires in bare panels, and a test then toggles something, steps the
 * clock where a delay or tween matters, and reads the result from time scale, listener volume,
 * panels, wallet or trace. Each test builds its own world, so none depends on the order they run
 * in.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_script_handler.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_third_person_motor.h"
#include "services/ad_controller.h"
#include "shell/nx_game_configuration.h"
#include "shell/store_script_handler.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;
using engine::Time;
using shell::NX_GameConfiguration;

// GameHero with the panels the toggles drive, added to the hub as a scene would wire them.
class HubTogglesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends only the helper; this wrapper also stops the set-up
        // before `hub()` is used on a scene that never came up.
        ASSERT_NO_FATAL_FAILURE(testing::EnterGameHero(world));
        world.StepFrames(1);
        hub().pauseScreen = Panel("PauseScreen", false);
        hub().radioPanel = Panel("RadioPanel", false);
        hub().phoneCallPanel = Panel("PhoneCallPanel", false);
        hub().RopeBtn = Panel("RopeButton", true);
        hub().PlayerScaleBtn = Panel("ScaleButton", true);
        // The scale toggle locks itself through this component, so the tests of that lock need a
        // real Button on the panel.
        hub().PlayerScaleBtn->AddComponent<engine::Button>();
    }
    // Dereferences the static instance unchecked, so it may be used only once the scene has been
    // entered.
    GameplayScript_Handler& hub() { return *GameplayScript_Handler::instance; }
    engine::GameObject* hero() { return world.Find("Hero"); }
    com::quillon::games::tqThirdPersonMotor& motor() {
        return *hero()->GetComponent<com::quillon::games::tqThirdPersonMotor>();
    }
    engine::GameObject* Panel(const std::string& name, bool shown) {
        engine::GameObject* panel = world.engine().CreateGameObject(name);
        panel->SetActive(shown);
        return panel;
    }
    // The hero model, child 1 of child 0, as the scale toggle turns it.
    engine::Transform* Model() { return hero()->transform()->GetChild(0)->GetChild(1); }
    // Only the payout tests add a wallet; the others run without one.
    shell::StoreScriptHandler& AddWallet() {
        return *world.engine().CreateGameObject("Store")->AddComponent<shell::StoreScriptHandler>();
    }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(HubTogglesTest, NextAdvancesTheLevelOfTheCurrentMode) {
    struct Case {
        int current, unlocked, wantCurrent, wantUnlocked;
    };
    // The last level wraps to 0 with the unlocked count held at 9; a replayed level leaves the
    // count alone; the newest level opens the next.
    for (const Case& c : {Case{9, 9, 0, 9}, Case{3, 5, 4, 5}, Case{4, 4, 5, 5}}) {
        NX_GameConfiguration::SetCurrentLevel(NX_GameConfiguration::GetCurrentMode(), c.current);
        NX_GameConfiguration::SetUnlockedLevel(NX_GameConfiguration::GetCurrentMode(), c.unlocked);
        // Starts from the paused speed, so the later check shows that moving on also leaves the
        // pause.
        Time::timeScale = 0.01f;
        hub().next();
        const int mode = NX_GameConfiguration::GetCurrentMode();
        EXPECT_EQ(NX_GameConfiguration::GetCurrentLevel(mode), c.wantCurrent) << c.current << "/" << c.unlocked;
        EXPECT_EQ(NX_GameConfiguration::GetUnlockedLevel(mode), c.wantUnlocked) << c.current << "/" << c.unlocked;
        EXPECT_EQ(Time::timeScale, 1.0f);
    }
}

TEST_F(HubTogglesTest, AQuickResumeIsNotUndoneByThePausesLateSlowDown) {
    hub().pauseGameDialoug();
    EXPECT_TRUE(hub().pauseScreen->activeSelf());
    // Resumes halfway through the one-second delay, then steps to 1.5 s, past the moment the pause
    // would have struck.
    world.StepSeconds(0.5f);
    hub().resumeGameplay();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(hub().pauseScreen->activeSelf());
}

TEST_F(HubTogglesTest, APauseLeftAloneSlowsAndMutesAfterASecond) {
    hub().pauseGameDialoug();
    // Just past the one-second delay, when the late part of the pause has run.
    world.StepSeconds(1.1f);
    EXPECT_EQ(Time::timeScale, 0.01f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(trace.Has("analytics Open_world_Pause_clk"));
}

TEST_F(HubTogglesTest, ResumeKeepsTheListenerOffWhenSoundAndMusicAreBothOff) {
    NX_GameConfiguration::SetSoundMute(0);
    NX_GameConfiguration::SetMusicMute(0);
    hub().pauseGameDialoug();
    hub().resumeGameplay();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    // One switch is enough: with music on and sound still off, the same resume brings the listener
    // back.
    NX_GameConfiguration::SetMusicMute(1);
    hub().resumeGameplay();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(HubTogglesTest, RestartDuringSlowMotionReloadsAtFullSpeedAndTheUsualStep) {
    hub().SlowMoToggle();
    ASSERT_EQ(Time::timeScale, 0.05f);
    // The physics step shrinks with the time scale: 0.05 × 0.02 = 0.001.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.001f);
    hub().restartGame();
    // Gives the scene load time to run, so the values are checked after it and not just after the
    // call.
    world.StepSeconds(3.0f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(HubTogglesTest, SlowMotionTogglesBackToRealTime) {
    hub().SlowMoToggle();
    EXPECT_TRUE(hub().slowMoState);
    hub().SlowMoToggle();
    EXPECT_FALSE(hub().slowMoState);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(HubTogglesTest, AFreeCashVideoPaysOnceAndClearsItsFlag) {
    shell::StoreScriptHandler& wallet = AddWallet();
    const int before = wallet.getTotalEarnedCoins();
    // Set by hand in place of the request that normally sets it, so the payout takes the free-cash
    // branch.
    hub().isRewardedFreeCash = true;
    hub().isRewardedVideoClicked = true;
    hub().ShowRewardedAdCC();
    services::AdController::gaveRewardMethod().Invoke();
    // The second signal must find no handler left, so 500 coins are paid once and not 1000.
    services::AdController::gaveRewardMethod().Invoke();
    EXPECT_EQ(wallet.getTotalEarnedCoins(), before + 500);
    EXPECT_TRUE(trace.Has("analytics Reward_video_watch_free_cash_Claim"));
    EXPECT_FALSE(hub().isRewardedFreeCash);
    EXPECT_TRUE(services::AdController::gaveRewardMethod().empty());
}

TEST_F(HubTogglesTest, AVideoClosedUnpaidLeavesNothingToPayLater) {
    shell::StoreScriptHandler& wallet = AddWallet();
    const int before = wallet.getTotalEarnedCoins();
    hub().isRewardedVideoClicked = true;
    hub().ShowRewardedAdCC();
    services::AdController::cancelRewardedAdMethod().Invoke();
    // A reward arriving after the cancel must pay nothing, because closing the video already
    // dropped its claim.
    services::AdController::gaveRewardMethod().Invoke();
    EXPECT_EQ(wallet.getTotalEarnedCoins(), before);
}

TEST_F(HubTogglesTest, RadioAndPhoneShutEachOther) {
    hub().PhoneCallToggle();
    ASSERT_TRUE(hub().phoneCallPanel->activeSelf());
    // Opening the radio goes through the phone's own toggle, so the phone closes fully before the
    // radio panel shows.
    hub().RadioToggle();
    EXPECT_FALSE(hub().phoneCallPanel->activeSelf());
    EXPECT_TRUE(hub().radioPanel->activeSelf());

    hub().PhoneCallToggle();
    EXPECT_TRUE(hub().phoneCallPanel->activeSelf());
    EXPECT_FALSE(hub().radioPanel->activeSelf());
    // The flag must fall with the panel; if it stayed true, the next radio tap would only switch
    // off a radio already hidden.
    EXPECT_FALSE(hub().radioState);
}

TEST_F(HubTogglesTest, PhoneAndScaleIgnoreAnAirborneHeroAndThePhoneAVehicle) {
    motor().isGrounded = false;
    hub().PhoneCallToggle();
    hub().PlayerScaleToggle();
    EXPECT_FALSE(hub().phoneCallState);
    // The hero starts big, so true here means the refused toggle changed nothing.
    EXPECT_TRUE(hub().isScalePlayer);

    // Back on the ground, so the vehicle is the only reason left for the phone to refuse.
    motor().isGrounded = true;
    hub().UsedAICar = world.engine().CreateGameObject("Car");
    hub().PhoneCallToggle();
    EXPECT_FALSE(hub().phoneCallState);
}

TEST_F(HubTogglesTest, ShrinkingLocksRopeClimbAndEntryUntilTheRegrowEnds) {
    engine::Transform* model = Model();
    hub().PlayerScaleToggle();
    EXPECT_FALSE(hub().isScalePlayer);
    // Checked before any time is stepped: the locks fall with the tap, not at the end of the
    // tween.
    EXPECT_FALSE(motor().ephGrapplingRope->IsAvailable());
    EXPECT_FALSE(motor().vephFreeClimb->isAvailable);
    EXPECT_FALSE(hub().PlayerScaleBtn->GetComponent<engine::Button>()->interactable);
    // Just past the two-second tween. The scale button is free again, but the rope stays locked
    // for as long as the hero is small.
    world.StepSeconds(2.1f);
    EXPECT_NEAR(static_cast<float>(model->localScale.x), 0.5f, 1e-3f);
    EXPECT_TRUE(hub().PlayerScaleBtn->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(motor().ephGrapplingRope->IsAvailable());

    hub().PlayerScaleToggle();
    // Halfway through the regrow the climb is still locked; it returns only when the tween has
    // ended.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(motor().vephFreeClimb->isAvailable);
    world.StepSeconds(1.1f);
    EXPECT_NEAR(static_cast<float>(model->localScale.x), 1.0f, 1e-3f);
    EXPECT_TRUE(motor().ephGrapplingRope->IsAvailable());
    EXPECT_TRUE(motor().vephFreeClimb->isAvailable);
    EXPECT_TRUE(world.log().Contains("I'm Called In Complete"));
}

TEST_F(HubTogglesTest, AHeroWithoutItsModelLeavesTheScaleToggleFree) {
    // Destroyed at once rather than at the end of the frame, so the toggle called next already
    // finds no model.
    engine::DestroyImmediate(Model()->gameObject());
    hub().PlayerScaleToggle();
    EXPECT_TRUE(hub().isScalePlayer);
    // The toggle gives up before locking the button, since no tween would run to unlock it.
    EXPECT_TRUE(hub().PlayerScaleBtn->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(world.log().Contains("Hero model missing: scale toggle ignored"));
}

}  // namespace
}  // namespace gameplay
