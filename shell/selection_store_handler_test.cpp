/*
 * Builds a small shop scene as JSON, plays it through taps and stepped time, and checks what a
 * player or the next run would notice: shown objects, texts, log lines and stored keys. ShopScene
 * makes the scene, and the ShopTest fixture loads it into a new world for each of its tests. Coins
 * go through the wallet component, so a test sets the balance there before it buys. The advert
 * tests must open the shop and then start the adverts before they tap for a video. The last test
 * leaves the fixture aside and plays the bundled scene.
 */
#include "shell/selection_store_handler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/temp_project.h"
#include "engine/testing/wired_call.h"
#include "engine/testing/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/ad_mediation/mediation_service.h"
#include "services/ad_controller.h"
#include "shell/store_script_handler.h"

namespace shell {
namespace {

using nlohmann::json;

// The click is wired by name to a SelectionStoreHandler on the object "Shop", so the scene has to
// hold an object of that name. Positions must keep the 120 by 80 rectangles apart: Select at y
// -300 and Buy at -420 are 120 apart and so do not overlap.
json Button(const std::string& name, float x, float y, const std::string& method, json arg = nullptr) {
    const json call = engine::testing::WiredCall("Shop", "SelectionStoreHandler", method, arg);
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {120, 80}}},
              {{"type", "Image"}},
              {{"type", "Button"}, {"onClick", {call}}}}}};
}

// Takes its object by value, so the caller's JSON stays as it was.
json Inactive(json object) {
    object["active"] = false;
    return object;
}

// A shop of `characters` characters priced 0, 500, 1000, ... over a wallet and the advert
// services; Select goes on to the scene "Next", Back to "Previous".
std::string ShopScene(int characters) {
    json models = json::array();
    json stats = json::array();
    json modelRefs = json::array();
    json statRefs = json::array();
    json prices = json::array();
    // Names and refs have to agree: "Hero1" under "Models" is reached as "Models/Hero1". Models
    // and stats all start inactive, so one that is visible later was shown by the shop itself.
    for (int i = 0; i < characters; ++i) {
        models.push_back({{"name", "Hero" + std::to_string(i)}, {"active", false}});
        stats.push_back({{"name", "Stats" + std::to_string(i)}, {"active", false}});
        modelRefs.push_back({{"ref", "Models/Hero" + std::to_string(i)}});
        statRefs.push_back({{"ref", "Canvas/Stats" + std::to_string(i)}});
        prices.push_back(500 * i);
    }
    json canvas{{"name", "Canvas"}, {"layer", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", stats}};
    // A reference into the canvas, so what is pushed here becomes its child, after the stats
    // panels already in the array.
    auto& ui = canvas["children"];
    ui.push_back(Button("Left", -700, 0, "leftRightState", false));
    ui.push_back(Button("Right", 700, 0, "leftRightState", true));
    ui.push_back(Button("Select", 0, -300, "selectedPlayer"));
    ui.push_back(Button("Buy", 0, -420, "buyProduct"));
    ui.push_back(Button("Rewarded", 700, 400, "RewardedAdCC"));
    ui.push_back(Button("Back", -700, 400, "BackBtn"));
    // With raycastTarget off, a label cannot catch a tap meant for a button.
    ui.push_back({{"name", "Price"}, {"components", {{{"type", "Text"}, {"raycastTarget", false}}}}});
    ui.push_back({{"name", "Coins"}, {"components", {{{"type", "Text"}, {"raycastTarget", false}}}}});
    json notEnough = Inactive({{"name", "NotEnough"}, {"children", {Button("Back", 0, 0, "BackPanel")}}});
    ui.push_back(notEnough);
    ui.push_back(
        Inactive({{"name", "Loading"}, {"children", {{{"name", "Bar"}, {"components", {{{"type", "Image"}}}}}}}}));
    // The 1 s delay is what the loading test counts its 1.4 s and 1.6 s marks from.
    json shop{{"type", "SelectionStoreHandler"},
              {"objectSelected", modelRefs},
              {"statsSelected", statRefs},
              {"leftButton", {{"ref", "Canvas/Left"}}},
              {"rightButton", {{"ref", "Canvas/Right"}}},
              {"selectPlayer", {{"ref", "Canvas/Select"}}},
              {"buyPlayer", {{"ref", "Canvas/Buy"}}},
              {"notEnoughCoins", {{"ref", "Canvas/NotEnough"}}},
              {"costOfPlayerText", {{"ref", "Canvas/Price"}}},
              {"UserCoinsText", {{"ref", "Canvas/Coins"}}},
              {"LoadingPanel", {{"ref", "Canvas/Loading"}}},
              {"LoadingBar", {{"ref", "Canvas/Loading/Bar"}}},
              {"loadingDelayTime", 1.0},
              {"SceneNext", "Next"},
              {"ScenePrevious", "Previous"}};
    // The canvas is copied into the scene here, so its children must all have been pushed by now.
    json scene{{"name", "Shop"},
               {"objects",
                {{{"name", "Wallet"}, {"components", {{{"type", "StoreScriptHandler"}, {"costOfProduct", prices}}}}},
                 {{"name", "Ads"},
                  {"components", {{{"type", "MyAdsScript"}, {"debugMode", "Enable"}}, {{"type", "AdController"}}}}},
                 {{"name", "Models"}, {"children", models}},
                 canvas,
                 {{"name", "Shop"}, {"components", {shop}}}}}};
    return scene.dump();
}

class ShopTest : public ::testing::Test {
protected:
    // The extra frame lets the components start before a test looks at them. A failed ASSERT in a
    // helper like this leaves the helper, not the test that called it.
    void Open(int characters = 3) {
        ASSERT_TRUE(world.LoadSceneJson(ShopScene(characters), "scenes/Shop.json"));
        world.StepFrames(1);
    }
    void Tap(const std::string& path) { ASSERT_TRUE(world.Tap(path)) << path; }
    // Find passes over inactive objects, so null stands for hidden. A misspelt path gives null
    // too, which makes an EXPECT_FALSE on a wrong path pass.
    bool Shown(const std::string& path) { return world.Find(path) != nullptr; }
    // The object must be shown and carry a Text, since neither result is checked before use.
    std::string TextOf(const std::string& path) { return world.Find(path)->GetComponent<engine::Text>()->text; }
    StoreScriptHandler& wallet() { return *StoreScriptHandler::storeScript; }
    // The shop's and the wallet's keys as written to disk: key -> value.
    json Stored() {
        const json entries = engine::testing::StoredPrefs(world);
        json values = json::object();
        // Keys of other components are dropped, so tests can compare the whole object for
        // equality. A key that was never written is absent here instead of 0, which tells "nothing
        // stored" from "stored zero".
        for (const auto& [key, entry] : entries.items())
            if (key.starts_with("UnlockedPlayer") || key == "currentSelectedPlayer" || key == "TotalCoinsEarned") {
                EXPECT_EQ(entry["type"], "int") << key;
                values[key] = entry["value"];
            }
        return values;
    }
    platform::MediationSettings& adService() { return platform::MediationService::Current().settings; }
    // Needs an open shop scene, because the AdController instance comes from its "Ads" object.
    void StartAds() {
        services::AdController::instance->StartAdController();
        world.StepSeconds(2.5f);  // service ready, rewarded video loaded
    }

    SelectionStoreHandler& shop() { return *world.Find("Shop")->GetComponent<SelectionStoreHandler>(); }

    // Must stay above the world, which is built from this folder's path and, by member order,
    // destroyed before it.
    engine::testing::TempProject assets{{"Shop", "Next", "Previous"}};
    engine::testing::World world{assets.path()};
};

TEST_F(ShopTest, FreshInstallationOwnsOnlyTheFirstCharacter) {
    Open();
    // No coin key is expected: showing the balance as "0" must not write it.
    EXPECT_EQ(Stored(), json({{"UnlockedPlayer0", 1}}));
    EXPECT_TRUE(Shown("Models/Hero0"));
    EXPECT_TRUE(Shown("Canvas/Stats0"));
    EXPECT_TRUE(Shown("Canvas/Select"));
    EXPECT_FALSE(Shown("Canvas/Buy"));
    EXPECT_FALSE(Shown("Canvas/Left"));
    EXPECT_TRUE(Shown("Canvas/Right"));
    EXPECT_EQ(TextOf("Canvas/Coins"), "0");
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: CharacterSelection"));
}

TEST_F(ShopTest, ArrowsStopAtTheEnds) {
    Open();
    Tap("Canvas/Right");
    EXPECT_TRUE(Shown("Canvas/Left"));
    EXPECT_TRUE(Shown("Canvas/Right"));
    // One step from index 0 leads to index 1, priced 500 * 1; the next step reaches index 2 at
    // 1000.
    EXPECT_EQ(TextOf("Canvas/Price"), "500");
    Tap("Canvas/Right");
    EXPECT_FALSE(Shown("Models/Hero1"));
    EXPECT_FALSE(Shown("Canvas/Stats1"));
    EXPECT_TRUE(Shown("Models/Hero2"));
    EXPECT_TRUE(Shown("Canvas/Stats2"));
    EXPECT_TRUE(Shown("Canvas/Left"));
    EXPECT_FALSE(Shown("Canvas/Right"));
    EXPECT_TRUE(Shown("Canvas/Buy"));
    EXPECT_FALSE(Shown("Canvas/Select"));
    EXPECT_EQ(TextOf("Canvas/Price"), "1000");
}

// With a single character index 0 is both the first and the last, so both ends hide their arrow at
// once.
TEST_F(ShopTest, OneCharacterHidesBothArrows) {
    Open(1);
    EXPECT_FALSE(Shown("Canvas/Left"));
    EXPECT_FALSE(Shown("Canvas/Right"));
    EXPECT_TRUE(Shown("Canvas/Select"));
}

TEST_F(ShopTest, AStepOffTheEndIsIgnored) {
    Open(2);
    // Called directly because the left arrow is hidden at index 0 and cannot be tapped. The step
    // works out 0 - 1 = -1, which is refused and named in the log.
    shop().leftRightState(false);
    EXPECT_EQ(shop().currentSelected, 0);
    EXPECT_TRUE(Shown("Models/Hero0"));
    EXPECT_TRUE(world.log().Contains("SelectionStoreHandler: no character -1 among 2"));
}

TEST_F(ShopTest, PriceEqualToTheTotalBuysAndLeavesZero) {
    Open();
    // The edge of the price check: 500 coins against a price of 500 must pass, and 500 - 500 is
    // stored as an explicit 0.
    wallet().setTotalEarnedCoins(500);
    Tap("Canvas/Right");
    Tap("Canvas/Buy");
    EXPECT_EQ(Stored(), json({{"UnlockedPlayer0", 1}, {"UnlockedPlayer1", 1}, {"TotalCoinsEarned", 0}}));
    EXPECT_EQ(shop().temp, 0);
    EXPECT_TRUE(Shown("Canvas/Select"));
    EXPECT_FALSE(Shown("Canvas/Buy"));
    EXPECT_EQ(TextOf("Canvas/Coins"), "0");
    // Event names count characters from 1, so index 1 is reported as 2.
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Character_Unlocked_2"));
}

TEST_F(ShopTest, TooFewCoinsStoresNothingAndBackShowsTheModelAgain) {
    Open();
    // One coin below the price of 500. The refusal hides the model behind the panel, and the
    // balance must still read 499 afterwards.
    wallet().setTotalEarnedCoins(499);
    Tap("Canvas/Right");
    Tap("Canvas/Buy");
    EXPECT_FALSE(Shown("Models/Hero1"));
    EXPECT_TRUE(Shown("Canvas/NotEnough"));
    EXPECT_EQ(Stored(), json({{"UnlockedPlayer0", 1}, {"TotalCoinsEarned", 499}}));
    Tap("Canvas/NotEnough/Back");
    EXPECT_FALSE(Shown("Canvas/NotEnough"));
    EXPECT_TRUE(Shown("Models/Hero1"));
    EXPECT_TRUE(Shown("Canvas/Buy"));
}

TEST_F(ShopTest, UnlockAllStoresEveryCharacter) {
    Open(5);
    shop().UnlockAllGuns();
    // Full equality also shows that unlocking writes no coin total and no selection.
    EXPECT_EQ(Stored(), json({{"UnlockedPlayer0", 1},
                              {"UnlockedPlayer1", 1},
                              {"UnlockedPlayer2", 1},
                              {"UnlockedPlayer3", 1},
                              {"UnlockedPlayer4", 1}}));
}

TEST_F(ShopTest, SelectionGoesOnThroughTheLoadingBarAndSurvivesARestart) {
    Open();
    shop().UnlockAllGuns();
    Tap("Canvas/Right");
    Tap("Canvas/Right");
    Tap("Canvas/Select");
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_FALSE(Shown("Models/Hero2"));
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Selected_Player_3"));
    // The scene may change between 1.4 s and 1.4 + 0.2 = 1.6 s after the tap, so the 1 s bar is
    // followed by a further short wait.
    world.StepSeconds(1.4f);
    EXPECT_EQ(world.ActiveSceneName(), "Shop");
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.ActiveSceneName(), "Next");

    world.Restart();
    // Read before the shop opens again, so the 2 can only come from the run before the restart.
    EXPECT_EQ(Stored()["currentSelectedPlayer"], 2);
    Open();
    EXPECT_EQ(shop().currentSelected, 0);  // the shop opens at its own first character
}

TEST_F(ShopTest, BackLeavesAtOnce) {
    Open();
    Tap("Canvas/Back");
    // A single frame is enough, as Back does not go through the loading bar that Select uses.
    world.StepFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Previous");
}

TEST_F(ShopTest, RewardedVideoPaysOnceForTwoTaps) {
    Open();
    StartAds();
    Tap("Canvas/Rewarded");
    // The second tap comes before the first video has ended. Had both been paid, the total would
    // be 1000 and the event would be counted twice.
    Tap("Canvas/Rewarded");
    world.StepSeconds(adService().showSeconds + 1.0f);
    EXPECT_EQ(Stored()["TotalCoinsEarned"], 500);
    EXPECT_EQ(TextOf("Canvas/Coins"), "500");
    EXPECT_EQ(world.log().Count("KZAnalytics EVENT: Rewarded_Video_Watched_Character"), 1);

    // A video someone else asks for later pays the shop nothing.
    services::AdController::instance->ShowAd(services::AdController::AdType::REWARDED, "Rewarded");
    // Same length of video as before, but not asked for by the shop: the total has to stay at 500,
    // so its earlier request must not still be waiting for a reward.
    world.StepSeconds(adService().showSeconds + 1.0f);
    EXPECT_EQ(Stored()["TotalCoinsEarned"], 500);
}

TEST_F(ShopTest, VideoClosedEarlyPaysNothing) {
    // The service reports no reward for the video. The check is for a missing key, so even a
    // payment of 0 coins would fail the test.
    adService().rewarded.rewardPaid = false;
    Open();
    StartAds();
    Tap("Canvas/Rewarded");
    world.StepSeconds(adService().showSeconds + 1.0f);
    EXPECT_FALSE(Stored().contains("TotalCoinsEarned"));
}

TEST_F(ShopTest, RewardAfterTheShopIsGoneIsNotPaid) {
    Open();
    StartAds();
    Tap("Canvas/Rewarded");
    world.StepSeconds(0.5f);  // the video is on screen
    // The wallet outlives scene loads, so the missing coin key means that no payment was made, not
    // that there was no wallet left to take it.
    ASSERT_TRUE(world.LoadScene("Next"));
    world.StepSeconds(adService().showSeconds + 1.0f);
    EXPECT_FALSE(Stored().contains("TotalCoinsEarned"));
    EXPECT_EQ(world.log().Count("Rewarded_Video_Watched_Character"), 0);
}

TEST(BundledShop, BuysTheSecondHeroAndGoesOnToTheModeScreen) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("CharacterSelection"));
    world.StepFrames(1);
    // The balance is set to exactly the second hero's price, whatever the bundled scene asks, so
    // the purchase must end at 0.
    StoreScriptHandler::storeScript->setTotalEarnedCoins(StoreScriptHandler::storeScript->returnCostOfProduct(1));
    for (const char* button : {"Canvas/RightButton", "Canvas/BuyButton", "Canvas/SelectButton"}) {
        ASSERT_TRUE(world.Tap(button)) << button;
        // Each tap changes which buttons are shown, so a frame passes before the next one is
        // looked for.
        world.StepFrames(1);
    }
    EXPECT_EQ(StoreScriptHandler::storeScript->getTotalEarnedCoins(), 0);
    world.StepSeconds(2.6f);
    EXPECT_EQ(world.ActiveSceneName(), "ModeSelection");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentSelectedPlayer"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockedPlayer1"), 1);
}

}  // namespace
}  // namespace shell
