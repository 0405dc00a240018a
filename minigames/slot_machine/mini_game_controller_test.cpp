/*
 * Checks the reels' step arithmetic, the path from pull to claim, and the rejection of malformed
 * scene data. The Machine tests open the SlotMachine scene in a simulated world, overwrite public
 * settings to force an outcome, and step time forward until the reels have stopped. Coins are
 * followed both in the controller's fields and in the stored preferences.
 */
#include "minigames/slot_machine/mini_game_controller.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigames/slot_machine/column.h"

namespace SlotMachine {
namespace {

using nlohmann::json;

struct Machine : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;

    // Called by each Machine test rather than from SetUp, so that a test can store preferences
    // before the scene loads them.
    void Open() {
        ASSERT_TRUE(world.LoadScene("SlotMachine")) << world.log().Dump();
        world.StepFrames(1);
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
    }
    Column& Reel(int i) { return *game->rows[static_cast<std::size_t>(i)]; }
    // Both values have to change together: a steered step count starts from currentSlot, while the
    // movement and the final row come from the position. Row 5 lies at -750.
    void PlaceReel(Column& reel, int row) {
        reel.currentSlot = row;
        reel.transform()->localPosition.y = -150.0f * static_cast<float>(row);
    }
    bool ButtonsOn() { return game->pullButton->interactable && game->pullHandle->interactable; }
};

TEST_F(Machine, ASteeredSpinFromRowFiveToSlotTwoWithAShiftOfTenRunsElevenStepsOfATenthOfASecond) {
    Open();
    Column& reel = Reel(0);
    PlaceReel(reel, 5);
    reel.minShiftCount = 10;
    reel.maxShiftCount = 11;
    game->nextSlotSelected = true;
    game->nextSlotIndex = 2;
    reel.StartRotating();
    // Four steps lead from row 5 to slot 2 (2 - 5 + 7), and the shift of 10 adds one whole turn of
    // 7.
    EXPECT_EQ(reel.randomValue, 11);
    // Eleven waits of 0.1 seconds end at 1.1, between the checks at 1.05 and 1.15.
    world.StepSeconds(1.05f);
    EXPECT_FALSE(reel.ColumnStopped());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(reel.ColumnStopped());
    EXPECT_EQ(reel.currentSlot, 2);
}

TEST_F(Machine, AReelAtRowSixMovesToRowZeroInOneStep) {
    Open();
    Column& reel = Reel(1);
    PlaceReel(reel, 6);
    reel.minShiftCount = 1;
    reel.maxShiftCount = 2;
    // Unsteered, so the shift range set above gives the number of steps directly, here one.
    game->nextSlotSelected = false;
    reel.StartRotating();
    world.StepSeconds(0.15f);
    EXPECT_TRUE(reel.ColumnStopped());
    EXPECT_EQ(reel.transform()->localPosition.y, 0.0f);
    EXPECT_EQ(reel.currentSlot, 0);
}

TEST_F(Machine, EverySureWinPullLinesUpOnTheChosenTypeAndPaysIt) {
    Open();
    game->chanceRatio = 100;
    // A running total over the three pulls: each takes the cost, and only coin rewards add to it.
    int expected = game->currentCoin;
    for (int pull = 0; pull < 3; ++pull) {
        SCOPED_TRACE(pull);
        game->CheckResults();
        EXPECT_FALSE(ButtonsOn());
        // Five seconds cover the spin and the half second before the popup.
        world.StepSeconds(5.0f);
        ASSERT_TRUE(game->rewardPending());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Reel(i).currentSlot, game->nextSlotIndex);
        EXPECT_EQ(game->paidSlotIndex(), game->nextSlotIndex);
        const auto& slot = game->SlotTypes[static_cast<std::size_t>(game->nextSlotIndex)];
        const bool diamonds = slot.rewardCategory == MiniGameController::RewardEnum::Diamond;
        const int diamondsBefore = game->currentDiamond;
        game->ClaimReward();
        expected += diamonds ? -game->pullCost : slot.rewardValue - game->pullCost;
        EXPECT_EQ(game->currentCoin, expected);
        EXPECT_EQ(game->currentDiamond, diamondsBefore + (diamonds ? slot.rewardValue : 0));
        EXPECT_TRUE(ButtonsOn());
    }
    EXPECT_EQ(engine::testing::StoredPrefs(world)["totalCoin"]["value"], expected);
}

TEST_F(Machine, APullWithTooFewCoinsIsRefusedWithAWarningAndTheButtonsComeBack) {
    // One coin short of the cost set below, and stored before Open because the totals are loaded
    // as the scene starts.
    engine::PlayerPrefs::SetInt("totalCoin", 99);
    Open();
    game->pullCost = 100;
    game->CheckResults();
    EXPECT_TRUE(world.log().Contains(
        "Player does not have enough gold. Here you should open the shop for in app purchase."));
    EXPECT_EQ(game->currentCoin, 99);
    EXPECT_TRUE(ButtonsOn());
    EXPECT_TRUE(Reel(0).ColumnStopped());
}

TEST_F(Machine, ADoubledClaimPaysTwiceOnceAndTheTableShowsEachType) {
    Open();
    EXPECT_EQ(world.Find("Canvas/RewardTable/Line3/Value")->GetComponent<engine::Text>()->text, "=50");
    game->chanceRatio = 100;
    game->CheckResults();
    world.StepSeconds(5.0f);
    // Read after the spin, with the cost already taken, so the difference comes from the claim
    // alone.
    const int coins = game->currentCoin, diamonds = game->currentDiamond;
    const auto& slot = game->SlotTypes[static_cast<std::size_t>(game->paidSlotIndex())];
    game->DoubleReward();
    game->ClaimReward();
    const bool isDiamond = slot.rewardCategory == MiniGameController::RewardEnum::Diamond;
    EXPECT_EQ(game->currentCoin, coins + (isDiamond ? 0 : 2 * slot.rewardValue));
    EXPECT_EQ(game->currentDiamond, diamonds + (isDiamond ? 2 * slot.rewardValue : 0));
}

TEST(MachineData, AMachineWithoutSevenSlotTypesOrSevenRowsPerReelIsRefused) {
    std::ifstream in(engine::testing::World::BundledAssets() / "scenes/SlotMachine.json");
    std::stringstream text;
    text << in.rdbuf();
    const json scene = json::parse(text.str());
    json fewerTypes = scene;
    fewerTypes["objects"][0]["components"][0]["SlotTypes"].erase(6);
    json shortReel = scene;
    shortReel["objects"][2]["children"][2]["children"][0]["components"][1]["rowImages"].erase(0);
    const struct {
        const json& document;
        const char* reason;
    } cases[] = {{fewerTypes, "the reels need 7 slot types"}, {shortReel, "a reel needs 7 rows"}};
    // Each document breaks one rule, and the error has to name that rule, so a load that fails for
    // another reason does not pass.
    for (const auto& c : cases) {
        engine::testing::World world;
        const auto loaded = world.LoadSceneJson(c.document.dump());
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
    }
}

}  // namespace
}  // namespace SlotMachine
