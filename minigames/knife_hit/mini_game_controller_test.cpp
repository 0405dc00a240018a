/*
 * Plays the KnifeHit scene in a simulated world and checks throws from payment to claim, refusal
 * or refund. The fixture loads the scene anew for each test, and time advances only by explicit
 * steps, so the durations are game time. The player starts with 100 gold and a throw costs 15,
 * which the expected totals rely on.
 */
#include "minigames/knife_hit/mini_game_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "minigames/knife_hit/knife.h"
#include "minigames/knife_hit/piece.h"

namespace HitReward {
namespace {

struct KnifeHit : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;

    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("KnifeHit")) << world.log().Dump();
        world.StepFrames(1);
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
    }
    // Turns the wheel's x axis into an angle from -180 to 180 degrees, so the value jumps by 360
    // when the wheel passes the half turn.
    float WheelAngle() {
        const engine::Vector3 right = game->wheelParent->localRotation * engine::Vector3(1, 0, 0);
        return glm::degrees(std::atan2(right.y, right.x));
    }
    Knife& Thrown() { return *game->knife->GetComponent<Knife>(); }
    // Steps until the knife sticks; the seconds it took.
    float UntilStuck() {
        // The five-second limit keeps a knife that never sticks from looping forever; callers have
        // to check the outcome themselves.
        float seconds = 0.0f;
        while (!Thrown().stuck() && seconds < 5.0f) {
            world.StepFrames(1);
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }
};

TEST_F(KnifeHit, TheWheelTurnsAt330DegreesASecond) {
    const float before = WheelAngle();
    world.StepSeconds(0.1f);
    // A tenth of a second at 330 degrees a second is 33 degrees. The remainder undoes the jump at
    // the half turn: from 160 to -167 the difference is -327, which becomes 33.
    EXPECT_NEAR(std::remainder(WheelAngle() - before, 360.0f), 33.0f, 1.0f);
}

TEST_F(KnifeHit, TheStuckKnifeStopsTheWheel2Point7SecondsLaterAndItsPieceIsPaidAfterTheCostWasStored) {
    game->HitReward();
    EXPECT_FALSE(game->hitButton->interactable);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), 100 - game->playCost) << "stored before any claim";
    UntilStuck();
    ASSERT_TRUE(Thrown().stuck());
    const Piece* holder = game->knife->GetComponentInParent<Piece>();
    ASSERT_NE(holder, nullptr);
    // 2.65 seconds is just short of the expected 2.7 and the next step goes past it, to 2.75, so
    // the stop is pinned to within a tenth of a second.
    world.StepSeconds(2.65f);
    EXPECT_FALSE(world.log().Contains("Stopped..."));
    world.StepSeconds(0.1f);
    EXPECT_TRUE(world.log().Contains("Stopped..."));
    EXPECT_FALSE(game->turnWheel);
    EXPECT_FALSE(game->rewardPending());
    world.StepSeconds(0.1f);
    ASSERT_TRUE(game->rewardPending());
    EXPECT_EQ(game->rewardIndex, holder->index);
    const float stopped = WheelAngle();
    world.StepSeconds(0.5f);
    EXPECT_EQ(WheelAngle(), stopped);

    const auto& piece = game->Rewards[static_cast<std::size_t>(holder->index)];
    const std::string key = minigames::TotalKeyOf(piece.rewardCategory);
    // Read after the throw was paid for, so the cost does not enter the difference even when the
    // piece pays gold.
    const int before = engine::PlayerPrefs::GetInt(key);
    game->DoubleReward();
    game->ClaimReward();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), before + 2 * piece.rewardAmount);
    EXPECT_TRUE(game->hitButton->interactable);
    EXPECT_TRUE(game->turnWheel) << "turning again";
    ASSERT_TRUE(game->knife);
    EXPECT_FALSE(Thrown().stuck()) << "one new knife";
    EXPECT_EQ(game->knifeContainer->childCount(), 1);
}

TEST_F(KnifeHit, TheKnifeSticksOnlyInObjectsUnderAPiece) {
    game->HitReward();
    Knife& knife = Thrown();
    auto* stray = world.Find("KnifeStart")->AddComponent<engine::BoxCollider2D>();
    knife.OnTriggerEnter2D(*stray);
    EXPECT_TRUE(knife.move);
    EXPECT_EQ(game->knife->transform()->parent(), game->knifeContainer.get());
}

TEST_F(KnifeHit, AThrowWithTooLittleGoldIsRefusedAndTheButtonStaysUsable) {
    game->totalGold = 3;
    game->HitReward();
    EXPECT_TRUE(world.log().Contains("Player does not have enough gold."));
    EXPECT_EQ(game->totalGold, 3);
    EXPECT_TRUE(game->hitButton->interactable);
    // move is also true for a knife still waiting to be thrown, so the height checked below is
    // what shows that it never left.
    EXPECT_TRUE(Thrown().move);
    world.StepSeconds(0.5f);
    EXPECT_EQ(game->knife->transform()->localPosition.y, 0.0f) << "not thrown";
}

TEST_F(KnifeHit, AKnifeThatMeetsNothingInTimeIsRefundedAndReplaced) {
    // With the wheel switched off there is nothing to hit, so the two-second watch runs out and
    // the gold goes from 100 to 85 and back to 100.
    world.Find("WheelTable")->SetActive(false);
    game->resultTimeout = 2.0f;
    game->HitReward();
    world.StepSeconds(2.1f);
    EXPECT_TRUE(world.log().Contains("The knife hit nothing within 2 s; the throw cost of 15 is refunded"));
    EXPECT_EQ(game->totalGold, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), 100);
    EXPECT_TRUE(game->hitButton->interactable);
    EXPECT_EQ(game->knife->transform()->localPosition.y, 0.0f);
}

TEST_F(KnifeHit, AClaimedKnifeIsNotRefundedWhenItsMissWatchEnds) {
    game->resultTimeout = 5.0f;
    game->HitReward();
    UntilStuck();
    // The 2.7 seconds of slowing down fit into these three. With the three after the claim, over
    // six seconds pass since the throw, so the five-second watch ends before the last checks.
    world.StepSeconds(3.0f);
    ASSERT_TRUE(game->rewardPending());
    game->ClaimReward();
    const int paid = game->totalGold;
    world.StepSeconds(3.0f);
    EXPECT_FALSE(world.log().Contains("hit nothing")) << world.log().Dump();
    EXPECT_EQ(game->totalGold, paid);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), paid);
}

}  // namespace
}  // namespace HitReward
