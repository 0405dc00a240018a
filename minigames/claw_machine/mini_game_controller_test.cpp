/*
 * Plays the claw machine scene in a simulated world and checks counting, paying, steering, pulling
 * and the refund. Some tests run a real pull through the claw's motion, while the counting tests
 * use CatchAtTheTop to set up the moment after a rise directly. Each test loads the scene anew and
 * starts from the first-launch gold of 100, on which the expected totals rest.
 */
#include "minigames/claw_machine/mini_game_controller.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/scene/resources.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/claw_machine/claw_controller.h"
#include "minigames/claw_machine/popup_reward_item.h"

namespace ClawMachine {
namespace {

using R = MiniGameController::RewardEnum;

struct Claw : ::testing::Test {
    engine::testing::World world;
    MiniGameController* game = nullptr;
    ClawController* claw = nullptr;

    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("ClawMachine")) << world.log().Dump();
        // At the default waitTime of 0.08 s this leaves room for about 18 throws. Tests that
        // replace or extend Rewards rely on the spawning having ended.
        world.StepSeconds(1.5f);  // the prizes are thrown in and settle
        game = MiniGameController::ins();
        ASSERT_NE(game, nullptr);
        claw = game->clawController.get();
    }
    // A prize floating in the claw's inner area at the top.
    void PutInClaw(const char* prize) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load<engine::GameObject>(prize),
                                                       game->rewardsContainer.get());
        copy->transform()->SetPosition(claw->transform()->position() + engine::Vector3(0, -55, 0));
        // Without gravity the prize stays where it was put while the frames are stepped, instead
        // of falling out of the area.
        copy->GetComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    }
    void ClearMachine() {
        while (game->rewardsContainer->childCount() > 0) {
            engine::Transform* prize = game->rewardsContainer->GetChild(0);
            // Detaching lowers childCount at once. Destroy takes effect at the frame's end, so
            // without this line the loop would not finish.
            prize->SetParent(nullptr);
            engine::Destroy(prize->gameObject());
        }
    }
    void CatchAtTheTop(std::initializer_list<const char*> prizes) {
        ClearMachine();
        // Both the flag and the inner collider have to be on before the frames are stepped, as a
        // prize checks them in its trigger callback.
        game->RewardsCollected(true);
        claw->ActivateInSideCollider(true);
        for (const char* prize : prizes) PutInClaw(prize);
        world.StepFrames(3);
        game->RewardResults();
    }
    std::vector<std::pair<std::string, std::string>> PopupLines() {
        std::vector<std::pair<std::string, std::string>> lines;
        for (auto* line : game->popupParent->children()) {
            const auto* item = line->gameObject()->GetComponent<PopupRewardItem>();
            lines.emplace_back(item->rewardIcon->sprite, item->rewardAmount->text);
        }
        return lines;
    }
};

// Each case catches two gold prizes and one gem: a plain claim adds 2 and 1, a doubled one 4 and
// 2.
TEST_F(Claw, PrizesInTheInnerAreaAtTheTopCountOncePerPrizeAndAClaimPaysThem) {
    const struct {
        bool doubled;
        int gold, gem;
    } cases[] = {{false, 2, 1}, {true, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubled);
        // Read again for each case, since the case before has already paid into the totals.
        const int gold = game->totalGold, gem = game->totalGem1;
        CatchAtTheTop({"ClawMachine/GoldPrize", "ClawMachine/GoldPrize", "ClawMachine/Gem1Prize"});
        world.StepFrames(3);
        using Lines = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(PopupLines(), (Lines{{"icon_gold", "2"}, {"icon_gem1", "1"}})) << "counted once, not per step";
        c.doubled ? game->DoubleReward() : game->ClaimRewards();
        EXPECT_EQ(game->totalGold, gold + c.gold);
        EXPECT_EQ(game->totalGem1, gem + c.gem);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGem1"), gem + c.gem);
        // The first claim took the pending reward, so this one must leave the total as it is.
        game->ClaimRewards();
        EXPECT_EQ(game->totalGold, gold + c.gold) << "nothing pending";
        // The claim reset the machine, and its refill has to finish before the next case clears
        // the container.
        world.StepSeconds(1.5f);
    }
}

// CountCaught stops at index 2, so the copy at the back stays at 0 and the claim pays one life
// rather than two.
TEST_F(Claw, ALifePrizePaysLifeAndTwoRowsOfOneCategoryCountItOnceInTheFirst) {
    game->Rewards.push_back(game->Rewards[2]);  // a second life row
    CatchAtTheTop({"ClawMachine/LifePrize"});
    EXPECT_EQ(game->Rewards[2].rewardAmount, 1);
    EXPECT_EQ(game->Rewards.back().rewardAmount, 0);
    game->ClaimRewards();
    EXPECT_EQ(game->totalLife, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalLife"), 1);
}

TEST_F(Claw, NothingCountsBeforeTheTopOfTheRiseOrAfterTheReset) {
    ClearMachine();
    claw->ActivateInSideCollider(true);
    PutInClaw("ClawMachine/GoldPrize");
    world.StepFrames(3);
    EXPECT_EQ(game->Rewards[0].rewardAmount, 0) << "not collected yet";
    // No frame passes between setting the flag and the reset, so the prize already in the claw
    // gets no chance to count.
    game->RewardsCollected(true);
    game->ResetGame();
    PutInClaw("ClawMachine/GoldPrize");
    world.StepFrames(3);
    EXPECT_EQ(game->Rewards[0].rewardAmount, 0) << "the inner area is off after the reset";
}

TEST_F(Claw, ARowThrowsFromItsMinimumUpToOneBelowItsMaximum) {
    game->Rewards = {game->Rewards[0]};
    game->Rewards[0].minCount = 2;
    game->Rewards[0].maxCount = 5;
    game->waitTime = 0.0f;
    std::set<int> counts;
    for (int game_ = 0; game_ < 30; ++game_) {
        game->ResetGame();
        // With no wait between throws, eight frames are enough for the largest count of 4.
        world.StepFrames(8);
        counts.insert(game->rewardsContainer->childCount());
    }
    // Thirty games make it very unlikely that one of the three counts never comes up; a 5 would
    // show that the maximum had become inclusive.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
}

TEST_F(Claw, APullDropsSevenAFrameOpensTheArmsAndOverAnEmptyFloorRisesAndPaysNothing) {
    ClearMachine();
    world.StepFrames(1);
    const float top = claw->transform()->localPosition.y;
    const float armL = claw->clawArmL->localEulerAngles().z;
    game->PullReward();
    EXPECT_EQ(game->totalGold, 100 - game->pullCost);
    EXPECT_FALSE(game->clawController->pullButton->interactable);
    world.StepFrames(10);
    // Ten frames are expected to give 11 steps of 7, a drop of 77, so the count holds one step
    // more than the frames stepped here.
    EXPECT_FLOAT_EQ(claw->transform()->localPosition.y, top - 7.0f * 11);
    world.StepFrames(40);
    // Euler angles are read as 0 to 360, so an arm that started at 10 and turned by -45 reads 325.
    // The sum holds for a starting angle below 45.
    EXPECT_NEAR(claw->clawArmL->localEulerAngles().z, armL - 45.0f + 360.0f, 1e-2f);
    world.StepSeconds(6.0f);
    ASSERT_TRUE(game->rewardPending()) << "it touched the floor, rose and counted";
    EXPECT_GE(claw->transform()->localPosition.y, top) << "it rises in steps of 7 until it is not below the top";
    EXPECT_LT(claw->transform()->localPosition.y, top + 7.0f);
    EXPECT_NEAR(claw->clawArmL->localEulerAngles().z, armL, 1e-2f);
    EXPECT_TRUE(PopupLines().empty());
    // Nothing was caught, so this claim pays nothing, yet it still resets the claw and frees the
    // pull button.
    game->ClaimRewards();
    EXPECT_EQ(game->totalGold, 100 - game->pullCost);
    EXPECT_TRUE(game->clawController->pullButton->interactable);
}

TEST_F(Claw, SteeringMovesTenAFrameWithinItsRangeWhileHeld) {
    claw->ControlButtons("Right");
    world.StepFrames(3);
    // Three frames of 10 from a start at x = 0.
    EXPECT_NEAR(claw->transform()->localPosition.x, 30.0f, 1e-3f);
    claw->ControlButtons("Up");
    claw->ControlButtonPointUp();
    world.StepFrames(3);
    EXPECT_NEAR(claw->transform()->localPosition.x, 30.0f, 1e-3f);
    claw->ControlButtons("Left");
    // Sixty frames of 10 would carry the claw from 30 to -570; it is expected to be held at
    // xMinValue.
    world.StepFrames(60);
    EXPECT_NEAR(claw->transform()->localPosition.x, static_cast<float>(claw->xMinValue), 1e-3f);
}

// The scene's pull costs 25, so 10 gold is refused before the claw is told to move.
TEST_F(Claw, APullWithTooLittleGoldIsRefusedAndTheClawStays) {
    game->totalGold = 10;
    game->PullReward();
    EXPECT_TRUE(world.log().Contains("Player does not have enough gold."));
    EXPECT_EQ(game->totalGold, 10);
    EXPECT_FALSE(claw->isPull);
}

TEST_F(Claw, AClawThatFindsNothingInTimeIsRefundedAndReset) {
    ClearMachine();
    world.Find("Machine/Floor")->SetActive(false);
    // Set before the pull, because MissWatch reads the timeout when its wait begins.
    game->resultTimeout = 2.0f;
    game->PullReward();
    world.StepSeconds(2.1f);
    EXPECT_TRUE(world.log().Contains("The claw found nothing within 2 s; the pull cost of 25 is refunded"));
    // The gold goes from 100 to 75 with the pull and back to 100 with the refund, in the field and
    // in the store alike.
    EXPECT_EQ(game->totalGold, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalGold"), 100);
    EXPECT_FALSE(claw->isPull);
    // The comparison is exact because the reset puts the claw back at its start height, whereas a
    // normal rise may end up to one step above it.
    EXPECT_EQ(claw->transform()->localPosition.y, claw->startPositionY);
}

}  // namespace
}  // namespace ClawMachine
