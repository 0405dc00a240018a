/*
 * Runs a game from the paid pull to the refilled machine. PullReward takes the cost and starts the
 * claw, prizes report themselves through CountCaught, RewardResults turns the row counts into
 * popup lines and a pending reward, and ClaimRewards pays it and resets. MissWatch runs beside
 * each pull and refunds it when no result comes. The row counts have to survive from RewardResults
 * to ClaimRewards, which reads them again.
 */
#include "minigames/claw_machine/mini_game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/claw_machine/claw_controller.h"
#include "minigames/claw_machine/reward.h"
#include "minigames/common/popup_reward_line.h"

namespace ClawMachine {

// The registered name carries the namespace, since the treasure hunt has a MiniGameController of
// its own.
ENGINE_COMPONENT_NAMED(MiniGameController, "ClawMachine.MiniGameController");

namespace keys = minigames::keys;

// Ties each stored key to the fields with its total, previous value and label, so totals_ works on
// the public members themselves: set totalGold to 10 and the next Pay sees 10.
MiniGameController::MiniGameController()
    : totals_({{keys::gold, totalGold, previousGold, totalGoldText},
               {keys::energy, totalEnergy, previousEnergy, totalEnergyText},
               {keys::gem1, totalGem1, previousGem1, totalGem1Text},
               {keys::gem2, totalGem2, previousGem2, totalGem2Text},
               {keys::gem3, totalGem3, previousGem3, totalGem3Text},
               {keys::gem4, totalGem4, previousGem4, totalGem4Text},
               {keys::life, totalLife, previousLife, totalLifeText},
               {keys::star, totalStar, previousStar, totalStarText}}) {}

// The instance is claimed here rather than in Start, because UIProfileController asks for it in
// its own Start.
void MiniGameController::Awake() {
    ClaimInstance();
    if (pullCostText) pullCostText->text = std::to_string(pullCost);
    GetPlayerProgress();
}

void MiniGameController::Start() { StartCoroutine(SpawnRewards()); }

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    StartCoroutine(UpdateRewardsAmount());
}

engine::Routine MiniGameController::UpdateRewardsAmount() { return totals_.CountUp(minigames::CountUpClock::Game); }

engine::Routine MiniGameController::SpawnRewards() {
    for (const MultiDimensionalArray& row : Rewards) {
        // The upper bound is exclusive: minCount 2 and maxCount 5 throw 2, 3 or 4 prizes, and a
        // row with both at 0 throws none.
        const int count = engine::Random::Range(row.minCount, row.maxCount);
        for (int i = 0; i < count; ++i) {
            const engine::Ref<engine::Transform>& from = engine::Random::Range(0, 2) == 0 ? spawnPositionR : spawnPositionL;
            const int x = engine::Random::Range(-2, 3);
            const int y = engine::Random::Range(-3, 0);
            jump = engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
            if (row.rewardPrefab && from) {
                engine::GameObject* prize = engine::Instantiate(*row.rewardPrefab, rewardsContainer.get());
                prize->transform()->SetPositionAndRotation(
                    from->position(), rewardsContainer ? rewardsContainer->rotation() : engine::Quaternion(1, 0, 0, 0));
                if (auto* reward = prize->GetComponent<Reward>()) reward->rewardType = row.rewardType;
                if (auto* body = prize->GetComponent<engine::Rigidbody2D>())
                    body->AddForce(engine::Vector2(jump) * static_cast<float>(jumpForce), engine::ForceMode2D::Impulse);
            }
            // The wait spaces the throws out. `row` refers into Rewards across it, so Rewards must
            // not be resized while this routine runs.
            co_await engine::WaitForSeconds{waitTime};
        }
    }
}

void MiniGameController::PullReward() {
    if (!clawController || clawController->isPull) return;
    if (!totals_.Pay(pullCost)) return;
    StartCoroutine(UpdateRewardsAmount());
    resulted_ = false;
    clawController->PullingReward();
    // The number identifies this pull to its watch. If pull 1 is claimed after 6 s and pull 2
    // starts at 7 s, the first watch wakes at 10 s, finds 1 against 2 and ends without a refund.
    StartCoroutine(MissWatch(++pulls_));
}

void MiniGameController::ClaimPullCost() {
    if (totals_.Pay(pullCost)) StartCoroutine(UpdateRewardsAmount());
}

// A claw that touched nothing in time (no floor under it): the cost back, a warning, a reset.
engine::Routine MiniGameController::MissWatch(int pull) {
    co_await engine::WaitForSecondsRealtime{resultTimeout};
    if (pull != pulls_ || resulted_ || !clawController || !clawController->isPull) co_return;
    totals_.Add(keys::gold, pullCost);
    engine::Debug::LogWarning(
        fmt::format("The claw found nothing within {} s; the pull cost of {} is refunded", resultTimeout, pullCost));
    StartCoroutine(UpdateRewardsAmount());
    ResetGame();
}

void MiniGameController::CountCaught(RewardEnum category) {
    // A category without a row is dropped silently.
    const auto row = std::find_if(Rewards.begin(), Rewards.end(), [category](const auto& r) { return r.rewardType == category; });
    if (row != Rewards.end()) ++row->rewardAmount;
}

void MiniGameController::RewardResults() {
    resulted_ = true;
    for (const MultiDimensionalArray& row : Rewards) {
        if (row.rewardAmount > 0 && popupRewardItem)
            minigames::PopupRewardLine::Add(*popupRewardItem, popupParent.get(), transform()->rotation(), row.icon,
                                            row.rewardAmount);
    }
    if (popupPanel) popupPanel->SetActive(true);
    // Offered even when nothing was caught, because the claim is also what resets the machine
    // after a result.
    pending_.Offer();
}

void MiniGameController::ClaimRewards() {
    if (!pending_.Take(rewardMultiplier)) return;
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        const MultiDimensionalArray& row = Rewards[i];
        if (row.rewardAmount <= 0) continue;
        // A refused key costs its own row alone: the warning gives the row's index and the loop
        // goes on to pay the rest.
        if (!totals_.Add(minigames::TotalKeyOf(row.rewardType), row.rewardAmount * rewardMultiplier))
            engine::Debug::LogWarning(fmt::format("{}{}", minigames::kCategoryMissing, i));
    }
    // Take leaves the multiplier alone when it pays, so it goes back to 1 here, after the loop has
    // used it; otherwise the next claim would be multiplied too.
    rewardMultiplier = 1;
    if (confetiEffect) confetiEffect->Play();
    StartCoroutine(UpdateRewardsAmount());
    ResetGame();
}

// Lines and prizes leave their parents at once, so the refill is all that is there.
void MiniGameController::ResetGame() {
    if (popupPanel) popupPanel->SetActive(false);
    minigames::DiscardChildren(popupParent.get());
    // Cleared for the next game; counts left over would be shown and paid again.
    for (MultiDimensionalArray& row : Rewards) row.rewardAmount = 0;
    minigames::DiscardChildren(rewardsContainer.get());
    if (clawController) clawController->ClawPositionReset();
    StartCoroutine(SpawnRewards());
}

}  // namespace ClawMachine
