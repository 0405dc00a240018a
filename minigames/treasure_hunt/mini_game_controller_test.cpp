/*
 * Plays the bundled scene through the controller and checks key use, sums, payout and reshuffling.
 * The fixture loads the scene and steps one frame before each test, so the rows already have their
 * boxes. Tests open boxes by row, because the shuffle decides where a row hides, and step the
 * world past the two-second wait before they look at the popup.
 */
#include "minigames/treasure_hunt/mini_game_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/treasure_hunt/popup_reward_item.h"

namespace TreasureHunt {
namespace {

// The bundled board: nine rows, the first three gold 50, gold 70 and energy 5, three keys.
struct Board : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;

    // The claim test also calls this after a restart, so the controller is fetched anew each time
    // instead of keeping a pointer into the earlier scene.
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("TreasureHunt")) << world.log().Dump();
        world.StepFrames(1);
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
    }
    int BoxOf(int row) const { return game->LootboxRewards[static_cast<std::size_t>(row)].lootboxId; }
    void OpenRows(std::initializer_list<int> rows) {
        for (int row : rows) game->LootboxSelected(BoxOf(row));
    }
    // Relies on Find passing over inactive objects, as the controller hides the popup with
    // SetActive and does not destroy it.
    bool PopupShown() { return world.Find("Canvas/Popup") != nullptr; }
    // Reads the stored preferences, not the controller's field, so it shows what has really been
    // saved.
    int Stored(const char* key) { return engine::testing::StoredPrefs(world)[key]["value"]; }
    std::vector<std::pair<std::string, std::string>> PopupLines() {
        std::vector<std::pair<std::string, std::string>> lines;
        for (auto* line : game->popupParent->children()) {
            const auto* item = line->gameObject()->GetComponent<PopupRewardItem>();
            lines.emplace_back(item->rewardIcon->sprite, item->rewardAmount->text);
        }
        return lines;
    }
};

TEST_F(Board, ThreeKeysSumTheFindsPerCategoryTwoSecondsAfterTheLastKeyWhileTimeStandsStill) {
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    OpenRows({0, 1, 2});
    EXPECT_EQ(game->keyCount, 0);
    EXPECT_TRUE(world.log().Contains("Selected lootbox contains 70 Gold"));
    EXPECT_TRUE(world.Find("Canvas/NoMoreKeyLabel")->activeSelf());
    // Stops just short of the two-second wait; the next 0.1 seconds bring the total to 2.05 and
    // cross it.
    world.StepSeconds(1.95f);
    EXPECT_FALSE(PopupShown());
    world.StepSeconds(0.1f);
    ASSERT_TRUE(PopupShown());
    using Lines = std::vector<std::pair<std::string, std::string>>;
    // Gold 50 and 70 share one line of 120, which comes before energy because lines follow the
    // order of Categories.
    EXPECT_EQ(PopupLines(), (Lines{{"icon_gold_pile", "120"}, {"icon_energy", "5"}})) << "the later gold row's icon";
    EXPECT_EQ(game->openedLootboxCount, 0);
}

TEST_F(Board, AClaimPaysTheFindsOnceAndADoubledClaimPaysTwiceAndSavesAtOnce) {
    // The finds are 120 gold and 5 energy, and the player starts with 100 gold and no energy: 100
    // + 120 = 220 for a single claim, 100 + 240 = 340 for a doubled one.
    const struct {
        bool doubled;
        int gold, energy;
    } cases[] = {{false, 220, 5}, {true, 340, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubled ? "doubled" : "single");
        // Without this the second case would start from the totals the first one saved. The
        // restart has to follow, since the running game has already loaded its totals.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        world.Restart();
        SetUp();
        OpenRows({0, 1, 2});
        world.StepSeconds(2.1f);
        c.doubled ? game->DoubleReward() : game->ClaimRewards();
        EXPECT_EQ(game->totalGold, c.gold);
        EXPECT_EQ(game->totalEnergy, c.energy);
        EXPECT_EQ(Stored("totalGold"), c.gold) << "saved before any count-up ends";
        EXPECT_FALSE(PopupShown());
        game->ClaimRewards();
        game->DoubleReward();
        EXPECT_EQ(game->totalGold, c.gold) << "nothing is pending any more";
        EXPECT_EQ(game->rewardMultiplier, 1);
    }
}

TEST_F(Board, AnOpenedBoxOrABoxNoRowHoldsUsesUpNoKey) {
    OpenRows({0});
    // Row 0 is already recorded, so no unopened row matches its box, and no row has box 42; both
    // calls return before a key is spent.
    game->LootboxSelected(BoxOf(0));
    game->LootboxSelected(42);
    EXPECT_EQ(game->keyCount, 2);
    EXPECT_EQ(game->openedLootboxCount, 1);
    EXPECT_EQ(game->selectedRewardIds, std::vector<int>{0});
}

TEST_F(Board, KeysPlusOpenedBoxesNeverExceedNine) {
    // Sets the fields directly to reach the cap: 4 + 5 is already nine, so the first key is
    // refused, while 3 + 5 leaves room for one.
    game->keyCount = 4;
    game->openedLootboxCount = 5;
    game->AddKey();
    EXPECT_EQ(game->keyCount, 4);
    game->keyCount = 3;
    game->AddKey();
    EXPECT_EQ(game->keyCount, 4);
    EXPECT_EQ(world.Find("Canvas/Key/Count")->GetComponent<engine::Text>()->text, "4");
}

TEST_F(Board, EachNewBoardHidesTheRowsInAFreshShuffleWithOneBoxPerContainer) {
    // Needs a copy, as the next board shuffles the same vector in place.
    const std::vector<int> first = game->LootboxIndex;
    OpenRows({0, 1, 2});
    world.StepSeconds(2.1f);
    game->ClaimRewards();
    world.StepFrames(1);
    // A shuffle can give the same order again, so this rests on the sequence the seeded generator
    // yields.
    EXPECT_NE(game->LootboxIndex, first);
    // Sorting back to 0 to 8 shows that the reshuffle neither lost nor repeated a box.
    std::vector<int> sorted = game->LootboxIndex;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (const auto& container : game->lootboxContainers) {
        // Exactly one child means the old box has left and one new box has taken its place.
        EXPECT_EQ(container->childCount(), 1);
        EXPECT_FALSE(container->parent()->GetChild(1)->gameObject()->activeSelf()) << "opened marker hidden";
    }
}

}  // namespace
}  // namespace TreasureHunt
