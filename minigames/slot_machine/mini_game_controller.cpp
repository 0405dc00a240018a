/*
 * Runs a slot machine from pull to payment. CheckResults locks the buttons and decides whether the
 * spin is steered and to which slot type, then SpinSlots takes the cost and starts the reels.
 * Update waits for the reels to stop and compares their rows; a line leads through RewardPopup to
 * a pending reward, which ClaimReward hands to GiveReward. The choice has to be made before the
 * reels start, because they read it then. The buttons stay locked until a loss, a refusal or a
 * claim.
 */
#include "minigames/slot_machine/mini_game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/slot_machine/column.h"

namespace SlotMachine {

ENGINE_COMPONENT_NAMED(MiniGameController, "SlotMachine.MiniGameController");

namespace keys = minigames::keys;

// Each row ties a stored key to its current and previous values and its label. The quoted names
// are the label keys, which Fields leaves to totals_.LabelFields.
MiniGameController::MiniGameController()
    : totals_({{keys::coin, currentCoin, previousCoin, currentCoinsText, "currentCoinsText"},
               {keys::diamond, currentDiamond, previousDiamond, currentDiamondsText, "currentDiamondsText"}}) {}

void MiniGameController::Awake() {
    ClaimInstance();
    previousCoin = currentCoin;
    if (currentCoinsText) currentCoinsText->text = std::to_string(currentCoin);
    if (priceText) priceText->text = std::to_string(pullCost);
    GetPlayerProgress();
    if (showRewardListTable) RewardTableSettings();
}

void MiniGameController::Start() {
    // Row i of each reel shows slot type i, which is what lets currentSlot serve as an index into
    // SlotTypes.
    for (const auto& reel : rows)
        for (std::size_t i = 0; i < reel->rowImages.size() && i < SlotTypes.size(); ++i)
            if (reel->rowImages[i]) reel->rowImages[i]->sprite = SlotTypes[i].slotIcon;
}

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    StartCoroutine(UpdatePlayerProgress());
}

engine::Routine MiniGameController::UpdatePlayerProgress() {
    // Returned, not awaited: this is a plain function that passes on the routine of CountUp, so
    // callers hand the result to StartCoroutine.
    return totals_.CountUp(minigames::CountUpClock::Real, true);
}

std::string MiniGameController::CurrencyIcon(RewardEnum category, const std::string& otherwise) const {
    if (category == RewardEnum::Diamond) return rewardIconDiamond;
    if (category == RewardEnum::Coin) return rewardIconGold;
    return otherwise;
}

void MiniGameController::RewardTableSettings() {
    if (rewardTablePanel) rewardTablePanel->SetActive(true);
    for (std::size_t i = 0; i < SlotTypes.size() && i < RewardListTable.size(); ++i) {
        RewarTable& line = RewardListTable[i];
        for (const auto& image : line.rewardImages)
            if (image) image->sprite = SlotTypes[i].slotIcon;
        if (line.rewardText) line.rewardText->text = fmt::format("={}", SlotTypes[i].rewardValue);
        if (line.rewardCurrencyIcon)
            line.rewardCurrencyIcon->sprite = SlotTypes[i].rewardCategory == RewardEnum::Diamond ? rewardIconDiamond
                                                                                                  : rewardIconGold;
    }
}

void MiniGameController::SetPullButtons(bool interactable) {
    if (pullButton) pullButton->interactable = interactable;
    if (pullHandle) pullHandle->interactable = interactable;
}

void MiniGameController::ActivatePullButtons() { SetPullButtons(true); }

bool MiniGameController::CheckGivingReward() { return engine::Random::Range(0, 100) < chanceRatio; }

void MiniGameController::CheckResults() {
    SetPullButtons(false);
    rewardSelected = false;
    // With a ratio of 30, a draw of 29 steers the spin and a draw of 30 leaves it to chance, where
    // three equal symbols can still come up.
    if (engine::Random::Range(0, 100) < chanceRatio) {
        engine::Debug::Log("Give certanly a reward and select reward type acording to percentage from reward list.");
        nextSlotSelected = true;
        SelectReward();
    } else {
        engine::Debug::Log("Here there is a still a change to give reward but it is not certain.");
        nextSlotSelected = false;
    }
    SpinSlots();
}

void MiniGameController::SelectReward() {
    std::vector<int> chances;
    for (const auto& slot : SlotTypes) chances.push_back(slot.rewardChance);
    // chances keeps the order of SlotTypes, so the chosen position is also the slot index.
    nextSlotIndex = minigames::ChooseByChance(chances, nextSlotIndex);
    rewardSelected = true;
}

// A refused pull gives the buttons back, so the player can pull again after buying.
void MiniGameController::SpinSlots() {
    // A pull while a reel still turns leaves before the payment, so it costs nothing.
    if (std::any_of(rows.begin(), rows.end(), [](const auto& reel) { return !reel->ColumnStopped(); })) return;
    if (!totals_.Pay(pullCost)) {
        ActivatePullButtons();
        return;
    }
    StartCoroutine(UpdatePlayerProgress());
    // Opens the check in Update, which without this flag would judge the resting reels on every
    // frame.
    gameStarted = true;
    for (const auto& reel : rows) reel->StartRotating();
}

void MiniGameController::Update() {
    if (!gameStarted) return;
    if (std::any_of(rows.begin(), rows.end(), [](const auto& reel) { return !reel->ColumnStopped(); })) return;
    // Cleared before judging, so one spin is judged once.
    gameStarted = false;
    // all_of is true for an empty list, so without the first test a machine with no reels would go
    // on to rows.front().
    const bool line = !rows.empty() && std::all_of(rows.begin(), rows.end(), [this](const auto& reel) {
        return reel->currentSlot == rows.front()->currentSlot;
    });
    if (!line) {
        ActivatePullButtons();
        return;
    }
    StartCoroutine(RewardPopup(rows.front()->currentSlot));
}

engine::Routine MiniGameController::RewardPopup(int rewardIndex) {
    co_await engine::WaitForSecondsRealtime{0.5f};
    // Kept in a member because GiveReward reads it at the later claim. With seven types the clamp
    // holds it between 0 and 6.
    paidSlotIndex_ = std::clamp(rewardIndex, 0, static_cast<int>(SlotTypes.size()) - 1);
    const MultiDimensionalArray& slot = SlotTypes[static_cast<std::size_t>(paidSlotIndex_)];
    if (rewardImagePopup) rewardImagePopup->sprite = CurrencyIcon(slot.rewardCategory, rewardImagePopup->sprite);
    if (rewardTextPopup) rewardTextPopup->text = std::to_string(slot.rewardValue);
    showAd = false;
    if (popupPanel) popupPanel->SetActive(true);
    pending_.Offer();
}

void MiniGameController::ClaimReward() {
    // Without a pending reward nothing is paid, so a second press after a claim has no effect.
    if (!pending_.Take(rewardMultiplier)) return;
    if (popupPanel) popupPanel->SetActive(false);
    GiveReward();
}

void MiniGameController::GiveReward() {
    const MultiDimensionalArray& slot = SlotTypes[static_cast<std::size_t>(paidSlotIndex_)];
    const int amount = slot.rewardValue * rewardMultiplier;
    if (slot.rewardCategory == RewardEnum::Diamond)
        totals_.Add(keys::diamond, amount);
    else if (slot.rewardCategory == RewardEnum::Coin)
        totals_.Add(keys::coin, amount);
    else
        engine::Debug::LogWarning(fmt::format(
            "Reward can not be given unless Reward Categorgy selected for this slot... Here slot index: {}",
            paidSlotIndex_));
    // Reset once amount is computed, so that a doubled claim does not double the next one: a value
    // of 50 pays 100 once, then 50 again.
    rewardMultiplier = 1;
    if (confetiEffect) confetiEffect->Play();
    StartCoroutine(UpdatePlayerProgress());
    ActivatePullButtons();
}

void MiniGameController::UnloadMiniGame() {
    engine::Debug::Log("Unloading Scene");
    StartCoroutine(minigames::UnloadActiveScene("SlotMachine"));
}

void MiniGameController::UnloadMiniGameWithAd() { UnloadMiniGame(); }

}  // namespace SlotMachine
