/*
 * Drives the power panel in the GameHero scene through its charges, cooldown, grounded check and
 * advert refills. SetUp removes the scene's own panel and its stored counts, and each panel test
 * then builds one with AddPanel, after writing any stored counts it wants the panel to find.
 * Rewarded videos are imitated by raising the advert service's events directly. Results are read
 * from the store, the buttons, the log and the trace.
 */
#include "gameplay/powers_handler.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "gameplay/ability_cool_down_timer.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/gp_reward_handler.h"
#include "movement/tq_third_person_motor.h"
#include "platform/touch_input/touch_button.h"
#include "services/ad_controller.h"
#include "shell/store_script_handler.h"

namespace gameplay {
namespace {

using engine::PlayerPrefs;

// GameHero with a power panel of three buttons, each with its key press and its advert twin,
// built by each test in place of the scene's own (which goes, with the charges it stored).
class PowersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The wrapper stops SetUp if entering the scene fails an assertion inside the helper,
        // since such a failure returns only from the helper.
        ASSERT_NO_FATAL_FAILURE(testing::EnterGameHero(world));
        world.StepFrames(1);
        // The old panel must be gone at once: the first panel to claim the instance keeps it, and
        // the old one frees it in OnDestroy.
        engine::DestroyImmediate(world.Find("OpenWorldCanvas/Powers"));
        // With Power1 still stored, a new panel would read the old counts instead of storing its
        // own first charges.
        for (const char* key : {"Power1", "Power2", "Power3"}) PlayerPrefs::DeleteKey(key);
    }
    PowersHandler& AddPanel(int firstCount = 3, int coolDown = 10) {
        engine::GameObject* object = world.engine().CreateGameObject("Powers");
        // The object stays inactive until its fields are filled, because OnEnable reads the first
        // charges and switches the buttons as soon as it runs.
        object->SetActive(false);
        PowersHandler& panel = *object->AddComponent<PowersHandler>();
        panel.power1GameCount = firstCount;
        panel.power1GameTime = coolDown;
        // Power one alone gets a key press and a text. Power two has bare buttons and power three
        // has none, so the panel also runs with references left empty.
        panel.PowerOneButton = world.engine().CreateGameObject("PowerOne");
        panel.PowerOneButton->AddComponent<platform::TouchButton>();
        panel.PowerOneDummyButton = world.engine().CreateGameObject("PowerOneAdvert");
        panel.PowerOneDummyButton->SetActive(false);
        panel.PowerTwoButton = world.engine().CreateGameObject("PowerTwo");
        panel.PowerTwoDummyButton = world.engine().CreateGameObject("PowerTwoAdvert");
        panel.PowerOneText = world.engine().CreateGameObject("PowerOneText")->AddComponent<engine::Text>();
        object->SetActive(true);
        return panel;
    }
    GpRewardHandler& AddRewards() {
        return *world.engine().CreateGameObject("Rewards")->AddComponent<GpRewardHandler>();
    }
    bool KeyLive(PowersHandler& panel) { return panel.PowerOneButton->GetComponent<platform::TouchButton>()->enabled; }
    com::quillon::games::tqThirdPersonMotor& motor() {
        return *world.Find("Hero")->GetComponent<com::quillon::games::tqThirdPersonMotor>();
    }
    // A video the advert service reports paid, for whichever request listens.
    void PaidVideo() { services::AdController::gaveRewardMethod().Invoke(); }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
};

TEST_F(PowersTest, FirstChargesAreStoredOnceThenSpentToTheAdvertButton) {
    // Two charges and a cooldown of 4 are enough to see one ordinary use and one that empties the
    // power.
    PowersHandler& panel = AddPanel(2, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 2);
    EXPECT_EQ(panel.PowerOneText->text, "2");

    panel.Powerone();
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 1);
    EXPECT_FALSE(KeyLive(panel));
    // The two waits stop at 3.9 and 4.1 seconds, one on each side of the cooldown's end.
    world.StepSeconds(3.9f);
    EXPECT_FALSE(KeyLive(panel));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(KeyLive(panel));
    EXPECT_TRUE(trace.Has("analytics Super_Power_Btn_1_Used"));

    // This second use takes the count from one to zero, which brings up the advert button.
    panel.Powerone();
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 0);
    EXPECT_TRUE(world.log().Contains("Add for power"));
    EXPECT_FALSE(panel.PowerOneButton->activeSelf());
    EXPECT_TRUE(panel.PowerOneDummyButton->activeSelf());
}

TEST_F(PowersTest, ALaterPanelReadsTheStoreAndShowsTheAdvertForAnEmptyPower) {
    // The zero is written before the panel exists, so the first count of 5 passed below must be
    // ignored.
    PlayerPrefs::SetInt("Power1", 0);
    PowersHandler& panel = AddPanel(5);
    EXPECT_EQ(panel.PowerOneCount, 0);
    EXPECT_FALSE(panel.PowerOneButton->activeSelf());
    EXPECT_TRUE(panel.PowerOneDummyButton->activeSelf());
}

TEST_F(PowersTest, AnAirborneTapSpendsNothingAndHoldsTheKey) {
    PowersHandler& panel = AddPanel(2);
    engine::Transform* hero = world.Find("Hero")->transform();
    // Ten units up is enough to have the motor report the hero as airborne two frames later.
    hero->SetPosition(hero->position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    world.StepFrames(2);
    ASSERT_FALSE(motor().isGrounded);
    EXPECT_FALSE(KeyLive(panel));
    // The method is called directly, past the dead key, to show that the use itself refuses; the
    // count stays at two.
    panel.Powerone();
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 2);
    // The hero falls back during this wait, and the key must return without any cooldown having
    // been started.
    world.StepSeconds(3.0f);
    ASSERT_TRUE(motor().isGrounded);
    EXPECT_TRUE(KeyLive(panel));
}

TEST_F(PowersTest, ARewardRefillsOnlyThePowerKinds) {
    // All three start empty, so a refill that reached the wrong power would show in its count.
    PlayerPrefs::SetInt("Power1", 0);
    PlayerPrefs::SetInt("Power2", 0);
    PlayerPrefs::SetInt("Power3", 0);
    PowersHandler& panel = AddPanel();
    GpRewardHandler& rewards = AddRewards();

    rewards.isRewardedVideoClicked = true;
    // RewardType is static and is set before the request, so it tells the handler which power the
    // video pays for.
    GpRewardHandler::RewardType = RewardAdType::Power2;
    rewards.ShowPowerReward();
    PaidVideo();
    EXPECT_EQ(PlayerPrefs::GetInt("Power2", -1), 3);
    EXPECT_TRUE(panel.PowerTwoButton->activeSelf());
    EXPECT_FALSE(panel.PowerTwoDummyButton->activeSelf());
    EXPECT_TRUE(trace.Has("analytics Rewarded_Video_Power_2_Clk"));

    rewards.isRewardedVideoClicked = true;
    // The second request is of another kind, and paying for it must leave powers one and three at
    // zero.
    rewards.WatchPowerReviveReward();
    rewards.ShowPowerReward();
    PaidVideo();
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Power3", -1), 0);
}

TEST_F(PowersTest, AHubVideoClosedUnpaidThenAPowerVideoPaysOnlyThePower) {
    PlayerPrefs::SetInt("Power1", 0);
    AddPanel();
    GpRewardHandler& rewards = AddRewards();
    shell::StoreScriptHandler& wallet =
        *world.engine().CreateGameObject("Store")->AddComponent<shell::StoreScriptHandler>();
    // The balance is noted first so that any coins paid by the hub's abandoned request would show
    // at the end.
    const int coins = wallet.getTotalEarnedCoins();
    GameplayScript_Handler& hub = *GameplayScript_Handler::instance;
    hub.isRewardedVideoClicked = true;
    hub.ShowRewardedAdCC();
    // The hub's video is closed unpaid. Were its request still listening, the paid video below
    // would reward it too.
    services::AdController::cancelRewardedAdMethod().Invoke();

    rewards.isRewardedVideoClicked = true;
    GpRewardHandler::RewardType = RewardAdType::Power1;
    rewards.ShowPowerReward();
    PaidVideo();
    EXPECT_EQ(PlayerPrefs::GetInt("Power1", -1), 3);
    EXPECT_EQ(wallet.getTotalEarnedCoins(), coins);
}

TEST_F(PowersTest, TheCoolDownTimerHidesItsFillAndFreesItsButton) {
    engine::GameObject* object = world.engine().CreateGameObject("Ability");
    auto& timer = *object->AddComponent<AbilityCoolDownTimer>();
    timer.Button = object->AddComponent<platform::TouchButton>();
    // The button starts disabled so that the check below proves that Filler enabled it.
    timer.Button->enabled = false;
    timer.Fill = world.engine().CreateGameObject("Fill");
    timer.Filler();
    EXPECT_TRUE(timer.Button->enabled);
    EXPECT_FALSE(timer.Fill->activeSelf());
}

}  // namespace
}  // namespace gameplay
