/*
 * Checks the wheel in the loaded "LuckyWheel" scene, stepping frames or seconds so that spins,
 * popups and pointer triggers run as in play. Tests that need a known piece call TurnTo directly,
 * which skips payment and the random pick; the others go through TurnWheel.
 */
#include "minigames/fortune_wheel/mini_game_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fortune_wheel/ui_profile_controller.h"

namespace FortuneWheel {
namespace {

using R = MiniGameController::RewardEnum;

// Loads a fresh scene for each test and steps one frame before asking for the controller.
struct Wheel : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;

    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("LuckyWheel")) << world.log().Dump();
        world.StepFrames(1);
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
    }
    bool PopupShown() { return world.Find("Canvas/Popup") != nullptr; }
    // Waits for the pending reward, not just for the wheel to stop, because the popup offers it
    // 0.1 s later. The frame limit keeps a spin that never pays from hanging the test.
    void SpinOut() {
        for (int frame = 0; frame < 400 && !game->rewardPending(); ++frame) world.StepFrames(1);
    }
};

// Traces the angle sum: piece 0 with 5 turns gives -90 - 1800 = -1890 and leaves -90; piece 6 with
// 7 turns gives -360 - 2520 = -2880 and leaves 0.
TEST_F(Wheel, ASpinOntoAPieceEndsAtItsSectorAngleKeepsTheRemainderAndPaysThatPiece) {
    const struct {
        int target, turns;
        float finalAngle, startAfter;
    } cases[] = {{0, 5, -1890.0f, -90.0f}, {6, 7, -2880.0f, 0.0f}, {7, 6, -2205.0f, -45.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        game->startAngle = 0.0f;
        // TurnTo does not reset the clock, so without this line the second case would finish on
        // its first step.
        game->currentLerpRotationTime = 0.0f;
        game->TurnTo(c.target, c.turns);
        EXPECT_EQ(game->finalAngle, c.finalAngle);
        SpinOut();
        ASSERT_TRUE(game->rewardPending());
        EXPECT_EQ(game->startAngle, c.startAfter);
        EXPECT_EQ(game->rewardIndex, c.target);
        // wheelAngle drops whole turns, so the two angles are compared modulo 360.
        EXPECT_NEAR(std::remainder(game->wheelAngle() - c.finalAngle, 360.0f), 0.0f, 1e-3f);
        // Clears the pending reward; otherwise the next SpinOut would return at once.
        game->ClaimReward();
    }
}

TEST_F(Wheel, APieceOfCategoryTwoPaysLifeAndADoubledClaimPaysTwiceOnce) {
    ASSERT_EQ(game->PiecesOfWheel[2].rewardCategory, R::Life);
    game->TurnTo(2, 5);
    SpinOut();
    game->ClaimReward();
    EXPECT_EQ(game->totalLife, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalLife"), 1);
    game->TurnTo(2, 5);
    SpinOut();
    game->DoubleReward();
    game->ClaimReward();
    // The first claim paid 1 and the doubled one 2, which makes 3.
    EXPECT_EQ(game->totalLife, 3);
    EXPECT_TRUE(game->turnButton->interactable);
}

TEST_F(Wheel, ATurnLastsTwoAndAHalfSecondsOfRealTimeAtAnyTimeScaleAndFirstShowsPieceSixOnTop) {
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        engine::Time::timeScale = scale;
        const int gold = game->totalGold;
        game->TurnWheel();
        EXPECT_EQ(game->totalGold, gold - game->turnCost);
        EXPECT_FALSE(game->turnButton->interactable);
        EXPECT_EQ(game->rewardTextHeader->text, std::to_string(game->PiecesOfWheel[6].rewardAmount));
        EXPECT_TRUE(game->rewardTextHeader->gameObject()->activeSelf());
        // After 2.45 s the spin clock stands near 4.9 of 5; the next 0.1 s takes it past the end,
        // and another 0.1 s covers the popup delay.
        world.StepSeconds(2.45f);
        EXPECT_TRUE(game->isStarted);
        world.StepSeconds(0.1f);
        EXPECT_FALSE(game->isStarted);
        world.StepSeconds(0.1f);
        EXPECT_TRUE(PopupShown());
        game->ClaimReward();
    }
}

TEST_F(Wheel, ATurnWithTooLittleGoldIsRefusedAndLeavesTheButtonUsable) {
    // Set directly on the field, which Pay reads through the totals table. The scene's turnCost
    // must be above 5 for this test to hold.
    game->totalGold = 5;
    game->TurnWheel();
    EXPECT_TRUE(world.log().Contains("Player does not have enough gold."));
    EXPECT_EQ(game->totalGold, 5);
    EXPECT_FALSE(game->isStarted);
    EXPECT_TRUE(game->turnButton->interactable);
}

TEST_F(Wheel, ThePointerTicksWhileAPinPassesItAndShowsThatPieceInTheHeader) {
    auto* pointer = world.Find("Pointer")->GetComponent<engine::Animator>();
    // Halfway between the stops of piece 0 (-90) and piece 1 (-135), where the pin of piece 0
    // touches the pointer.
    game->wheelParent->localRotation = glm::angleAxis(glm::radians(-112.5f), engine::Vector3(0, 0, 1));
    world.StepFrames(3);
    EXPECT_TRUE(pointer->GetBool("isPlay"));
    EXPECT_EQ(game->rewardTextHeader->text, std::to_string(game->PiecesOfWheel[0].rewardAmount));
    game->wheelParent->localRotation = glm::angleAxis(glm::radians(-90.0f), engine::Vector3(0, 0, 1));
    world.StepFrames(3);
    EXPECT_FALSE(pointer->GetBool("isPlay"));
}

TEST_F(Wheel, TheProfileBarShowsLifeForLifePiecesThoughItNumbersLifeApart) {
    auto* bar = world.Find("Canvas/Profile")->GetComponent<UIProfileController>();
    for (auto& piece : game->PiecesOfWheel) piece.rewardCategory = R::Life;
    // Everything is hidden first, so an element seen afterwards was switched on by
    // SetActiveElements.
    for (auto& element : bar->UIProfileElements) element.UIElement->SetActive(false);
    bar->SetActiveElements();
    // Life is 2 in the controller and 3 in the bar, where 2 is Energy; matching by number would
    // show the wrong element.
    for (const auto& element : bar->UIProfileElements)
        EXPECT_EQ(element.UIElement->activeSelf(), element.rewardType == UIProfileController::RewardEnum::Life)
            << element.UIElement->name;
}

}  // namespace
}  // namespace FortuneWheel
