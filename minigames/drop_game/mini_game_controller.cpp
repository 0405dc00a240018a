/*
 * Runs the rounds of the drop game: slide, paid drop, landing or timeout, claim, new coin. Awake
 * makes the coin and loads the totals; Start lays out the prizes, then turns the button on and
 * starts the slide. DropCoin charges the cost, hands the coin to physics and starts a watch on it.
 * The coin reports its slot through CollectedRewardIndex and RewardResults, which offers the
 * reward that ClaimReward pays. ClaimReward and a timed-out MissWatch both end in ResetGame, which
 * brings the next coin.
 */
#include "minigames/drop_game/mini_game_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/drop_game/reward.h"

namespace DropGame {

ENGINE_COMPONENT_NAMED(MiniGameController, "DropGame.MiniGameController");

namespace keys = minigames::keys;

// Gold stands first because Pay charges the first slot. The slots refer to this object's fields,
// so totalGold and the others change whenever totals_ does.
MiniGameController::MiniGameController()
    : totals_({{keys::gold, totalGold, previousGold, totalGoldText},
               {keys::energy, totalEnergy, previousEnergy, totalEnergyText},
               {keys::gem1, totalGem1, previousGem1, totalGem1Text},
               {keys::gem2, totalGem2, previousGem2, totalGem2Text},
               {keys::gem3, totalGem3, previousGem3, totalGem3Text},
               {keys::gem4, totalGem4, previousGem4, totalGem4Text},
               {keys::money, totalMoney, previousMoney, totalMoneyText}}) {}

void MiniGameController::Awake() {
    ClaimInstance();
    if (dropCostText) dropCostText->text = std::to_string(dropCost);
    CreateCoin();
    GetPlayerProgress();
}

void MiniGameController::Start() { StartCoroutine(SpawnRewards()); }

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    // Must follow Load: the previous values begin at 0, so the first count-up climbs from 0 to the
    // stored totals.
    StartCoroutine(UpdateRewardsAmount());
}

engine::Routine MiniGameController::UpdateRewardsAmount() { return totals_.CountUp(minigames::CountUpClock::Real); }

void MiniGameController::CreateCoin() {
    if (!coinObjectPrefab) return;
    coinObject = engine::Instantiate(*coinObjectPrefab, coinContainer.get());
    coinObject->transform()->SetRotation(coinContainer ? coinContainer->rotation() : engine::Quaternion(1, 0, 0, 0));
    coinObject->transform()->localPosition = coinStartPosition;
}

engine::Routine MiniGameController::SpawnRewards() {
    // Stops at the shorter list: five slots with three positions lay out three prizes. The wait
    // falls between prizes, so with 0.1 s they start at about 0, 0.1 and 0.2 s.
    for (std::size_t r = 0; r < RewardSlots.size() && r < rewardSpawnPosition.size(); ++r) {
        if (r > 0) co_await engine::WaitForSecondsRealtime{waitTime};
        const MultiDimensionalArray& slot = RewardSlots[r];
        if (!slot.rewardPrefab) continue;
        engine::GameObject* prize = engine::Instantiate(*slot.rewardPrefab, rewardSpawnPosition[r].get());
        prize->transform()->localPosition = engine::Vector3(0.0f);
        if (auto* reward = prize->GetComponent<Reward>(); reward && reward->rewardAmountText)
            reward->rewardAmountText->text = std::to_string(slot.rewardAmount);
    }
    if (dropButton) dropButton->interactable = true;
    StartSliding();
}

// One slide at a time, however soon a drop ends.
void MiniGameController::StartSliding() {
    // A slide notices isDrop only after its wait. If a reset clears the flag within that wait, the
    // old slide would run on beside the new one and the coin would move twice as fast.
    if (sliding_.valid()) StopCoroutine(sliding_);
    sliding_ = StartCoroutine(MoveCoin());
}

engine::Routine MiniGameController::MoveCoin() {
    isDrop = false;
    while (!isDrop) {
        if (coinObject) {
            engine::Vector3 position = coinObject->transform()->localPosition;
            // Rounded to a whole number for comparison with the integer limits; the position
            // itself keeps its fraction.
            const int x = static_cast<int>(std::nearbyint(position.x));
            // "Left" raises x and "Right" lowers it. A turn takes a step of its own, in which the
            // coin stands still.
            if (moveDirection == "Left") {
                if (x < maxXLimit)
                    position.x += 10.0f;
                else
                    moveDirection = "Right";
            } else if (moveDirection == "Right") {
                if (x > minXLimit)
                    position.x -= 10.0f;
                else
                    moveDirection = "Left";
            }
            coinObject->transform()->localPosition = position;
        }
        co_await engine::WaitForSecondsRealtime{coinSpeedTime};
    }
}

void MiniGameController::DropCoin() {
    if (isDrop || !coinObject) return;
    // Checked before any state changes, although Pay checks again, so a refused drop leaves the
    // slide running and the button on.
    if (totalGold < dropCost) {
        engine::Debug::LogWarning(minigames::kNotEnoughGold);
        return;
    }
    if (dropButton) dropButton->interactable = false;
    // Ends the slide, which would otherwise go on setting the position of a falling coin.
    isDrop = true;
    landed_ = false;
    ClaimDropCost();
    if (auto* body = coinObject->GetComponent<engine::Rigidbody2D>()) body->bodyType = engine::RigidbodyType2D::Dynamic;
    // The number lets a watch recognise its own drop. If drop 1 is claimed after 4 s and drop 2
    // starts at 6 s, the first watch wakes at 10 s, finds 2 instead of 1 and ends without a
    // refund.
    StartCoroutine(MissWatch(++drops_));
}

void MiniGameController::ClaimDropCost() {
    if (!totals_.Pay(dropCost)) return;
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
}

engine::Routine MiniGameController::MissWatch(int drop) {
    co_await engine::WaitForSecondsRealtime{resultTimeout};
    // landed_ stays true after a claim until the next drop, so a drop that was paid out is not
    // refunded as well.
    if (drop != drops_ || landed_) co_return;
    totals_.Add(keys::gold, dropCost);
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
    engine::Debug::LogWarning(
        fmt::format("The coin reached no slot within {} s; the drop cost of {} is refunded", resultTimeout, dropCost));
    ResetGame();
}

void MiniGameController::SetRewardFly(bool flying) {
    // A negative index becomes a huge unsigned one, so the single upper check rejects it too.
    const auto r = static_cast<std::size_t>(collectedRewardIndex);
    if (r >= rewardSpawnPosition.size() || !rewardSpawnPosition[r]) return;
    if (auto* animator = rewardSpawnPosition[r]->GetComponentInChildren<engine::Animator>())
        animator->SetBool("isRewardFly", flying);
}

void MiniGameController::RewardResults() {
    // An index without a reward leaves landed_ false, so the watch later refunds the drop: with
    // three rewards, "Slot05" gives index 4 and ends this way.
    if (collectedRewardIndex < 0 || collectedRewardIndex >= static_cast<int>(RewardSlots.size())) return;
    landed_ = true;
    SetRewardFly(true);
    const MultiDimensionalArray& slot = RewardSlots[static_cast<std::size_t>(collectedRewardIndex)];
    if (rewardIcon) rewardIcon->sprite = slot.icon;
    if (rewardAmount) rewardAmount->text = std::to_string(slot.rewardAmount);
    if (popupPanel) popupPanel->SetActive(true);
    pending_.Offer();
}

void MiniGameController::ClaimReward() {
    // A claim takes the pending reward, so a second claim of the same landing stops here and pays
    // nothing.
    if (!pending_.Take(rewardMultiplier)) return;
    SetRewardFly(false);
    // RewardResults checked this index before it offered the reward.
    const MultiDimensionalArray& slot = RewardSlots[static_cast<std::size_t>(collectedRewardIndex)];
    if (!totals_.Add(minigames::TotalKeyOf(slot.rewardType), slot.rewardAmount * rewardMultiplier))
        engine::Debug::LogWarning(fmt::format("{}{}", minigames::kCategoryMissing, collectedRewardIndex));
    // Reset after the payment, so a doubling serves one claim: 50 is paid as 100, and the next 50
    // as 50.
    rewardMultiplier = 1;
    if (confetiEffect) confetiEffect->Play();
    StartCoroutine(UpdateRewardsAmount());
    ResetGame();
}

// The old coin leaves its container at once, so the new one is the only coin there.
void MiniGameController::ResetGame() {
    if (popupPanel) popupPanel->SetActive(false);
    isDrop = false;
    minigames::Discard(coinObject.get());
    CreateCoin();
    // moveDirection is not reset, so the new coin sets off the way the last one was heading.
    StartSliding();
    if (dropButton) dropButton->interactable = true;
}

}  // namespace DropGame
