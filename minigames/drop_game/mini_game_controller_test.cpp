/*
 * Plays the drop game in a loaded scene, stepping frames and checking the controller's fields, the
 * stored gold and the log. The tests cover the slide's turn, a drop paid out by a doubled claim,
 * the first slot winning, a refused drop and a refunded miss. Their sums count on a fresh store,
 * where gold starts at 100.
 */
#include "minigames/drop_game/mini_game_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigames/drop_game/coin_object.h"

namespace DropGame {
namespace {

struct Drop : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;

    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("DropGame")) << world.log().Dump();
        world.StepSeconds(0.5f);  // the prizes are laid out
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
        // SpawnRewards turns the button on after the last prize, so this shows that the layout has
        // finished.
        ASSERT_TRUE(game->dropButton->interactable);
    }
    float CoinX() { return game->coinObject->transform()->localPosition.x; }
    void WaitForPopup(float seconds) {
        // Counts 60 frames to a second, so 8 s allows at most 480 frames; a reward that arrives
        // sooner ends the wait.
        for (int frame = 0; frame < seconds * 60 && !game->rewardPending(); ++frame) world.StepFrames(1);
    }
};

TEST_F(Drop, TheCoinTurnsAtItsLimitOneStepAfterPassingIt) {
    game->minXLimit = -300;
    game->maxXLimit = 300;
    // 295 is below 300, so one more step leads to 305. There only the direction flips, and the
    // next step returns to 295.
    game->coinObject->transform()->localPosition.x = 295.0f;
    game->moveDirection = "Left";
    std::vector<std::pair<float, std::string>> seen{{295.0f, "Left"}};
    // The frame limit makes a stuck coin fail the comparison instead of looping for ever.
    for (int frame = 0; frame < 30 && seen.size() < 4; ++frame) {
        world.StepFrames(1);
        // A slide step spans several frames, so only changes are recorded.
        if (seen.back() != std::make_pair(CoinX(), game->moveDirection)) seen.emplace_back(CoinX(), game->moveDirection);
    }
    using Seen = std::vector<std::pair<float, std::string>>;
    EXPECT_EQ(seen, (Seen{{295.0f, "Left"}, {305.0f, "Left"}, {305.0f, "Right"}, {295.0f, "Right"}}));
}

TEST_F(Drop, ADroppedCoinFallsIntoASlotWhosePrizeIsPaidOnClaimAndTheCostIsStoredAtOnce) {
    game->DropCoin();
    EXPECT_FALSE(game->dropButton->interactable);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), 100 - game->dropCost) << "a drop left unclaimed is paid for";
    WaitForPopup(8.0f);
    ASSERT_TRUE(game->rewardPending()) << world.log().Dump();
    const auto& slot = game->RewardSlots[static_cast<std::size_t>(game->CollectedRewardIndex())];
    // The sum below holds only for a gold prize, so the slot an undisturbed coin falls into must
    // be one.
    ASSERT_EQ(slot.rewardType, MiniGameController::RewardEnum::Gold);
    game->DoubleReward();
    // The reward is already taken, so this claim must add nothing: with a cost of 20 and a prize
    // of 50, gold ends at 180, not 230.
    game->ClaimReward();
    EXPECT_EQ(game->totalGold, 100 - game->dropCost + 2 * slot.rewardAmount);
    EXPECT_TRUE(game->dropButton->interactable);
    EXPECT_FALSE(game->isDrop);
}

TEST_F(Drop, TheFirstSlotTheCoinEntersIsTheOnePaid) {
    game->DropCoin();
    auto* coin = game->coinObject->GetComponent<CoinObject>();
    // Calling the trigger by hand fixes the order of the slots without relying on physics. The
    // fourth slot gives index 3, and the fifth must then be ignored.
    coin->OnTriggerEnter2D(*world.Find("Board/Slot4")->GetComponent<engine::BoxCollider2D>());
    coin->OnTriggerEnter2D(*world.Find("Board/Slot5")->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(game->CollectedRewardIndex(), 3);
    game->ClaimReward();
    EXPECT_EQ(game->totalGem1, game->RewardSlots[3].rewardAmount);
    EXPECT_EQ(game->totalGold, 100 - game->dropCost);
}

TEST_F(Drop, ADropWithTooLittleGoldIsRefusedWhileTheCoinSlidesOnAndTheButtonStaysOn) {
    // Changes the field alone, not the store; the drop is judged by the field.
    game->totalGold = 5;
    game->DropCoin();
    EXPECT_TRUE(world.log().Contains("Player does not have enough gold."));
    EXPECT_EQ(game->totalGold, 5);
    EXPECT_TRUE(game->dropButton->interactable);
    const float x = CoinX();
    world.StepSeconds(0.2f);
    EXPECT_NE(CoinX(), x);
}

TEST_F(Drop, ACoinThatReachesNoSlotInTimeRefundsTheDropAndStartsANewCoin) {
    // With the slots switched off, the coin has no trigger to enter.
    for (int slot = 1; slot <= 5; ++slot) world.Find("Board/Slot" + std::to_string(slot))->SetActive(false);
    // Set before the drop, because the watch reads it when it starts its wait.
    game->resultTimeout = 3.0f;
    game->DropCoin();
    // 2.9 s and then 0.2 s more bracket the timeout of 3 s: still charged before it, refunded
    // after it.
    world.StepSeconds(2.9f);
    EXPECT_EQ(game->totalGold, 100 - game->dropCost);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.log().Contains("The coin reached no slot within 3 s; the drop cost of 20 is refunded"));
    EXPECT_EQ(game->totalGold, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), 100);
    EXPECT_FALSE(game->rewardPending());
    EXPECT_TRUE(game->dropButton->interactable);
    // Compares y alone, since the new coin may already be sliding along x.
    EXPECT_EQ(game->coinObject->transform()->localPosition.y, game->coinStartPosition.y);
}

}  // namespace
}  // namespace DropGame
