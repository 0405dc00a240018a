/*
 * Runs a turn of the wheel from payment to payout. TurnWheel takes the cost and picks a target,
 * TurnTo makes it a final angle and TurnRoutine eases the wheel there. The resting angle then
 * decides the piece, which RewardPopup offers and ClaimReward pays. startAngle carries each stop
 * into the next spin, and rewardIndex carries the piece from the stop to the claim.
 */
#include "minigames/fortune_wheel/mini_game_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "engine/schedule/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fortune_wheel/piece_object.h"

namespace FortuneWheel {

ENGINE_COMPONENT_NAMED(MiniGameController, "FortuneWheel.MiniGameController");

namespace keys = minigames::keys;

namespace {

constexpr const char* kNoReward = "There is no reward for this angle, please check angles";
const engine::Vector3 kViewAxis{0.0f, 0.0f, 1.0f};

// The piece under the pointer at a resting angle, or -1 for an angle off the table.
int PieceAt(int angle) {
    // The cases are the sectorsAngles values reduced by fmod, so both tables must change together.
    // Piece 6 after seven turns stops at -360 - 2520 = -2880, which reduces to 0.
    switch (angle) {
        case 0: case -360: return 6;
        case -45: return 7;
        case -90: return 0;
        case -135: return 1;
        case -180: return 2;
        case -225: return 3;
        case -270: return 4;
        case -315: return 5;
        default: return -1;
    }
}

}  // namespace

// Each row ties a storage key to a total, its previous value and its label; the totals stay
// ordinary fields that other code can read and set.
MiniGameController::MiniGameController()
    : totals_({{keys::gold, totalGold, previousGold, totalGoldText},
               {keys::energy, totalEnergy, previousEnergy, totalEnergyText},
               {keys::life, totalLife, previousLife, totalLifeText},
               {keys::gem1, totalGem1, previousGem1, totalGem1Text},
               {keys::gem2, totalGem2, previousGem2, totalGem2Text},
               {keys::gem3, totalGem3, previousGem3, totalGem3Text},
               {keys::gem4, totalGem4, previousGem4, totalGem4Text},
               {keys::money, totalMoney, previousMoney, totalMoneyText}}) {}

void MiniGameController::Awake() {
    // PieceObject::SetValues reaches this controller through ins(), so the instance is claimed
    // before the wheel is laid.
    ClaimInstance();
    previousGold = totalGold;
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
    if (turnCostText) turnCostText->text = std::to_string(turnCost);
    GetPlayerProgress();
    CreateWheel();
}

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    StartCoroutine(UpdateRewardAmount());
}

engine::Routine MiniGameController::UpdateRewardAmount() { return totals_.CountUp(minigames::CountUpClock::Real); }

void MiniGameController::CreateWheel() {
    if (piecePrefab && wheelParent)
        minigames::LayWheel<PieceObject>(*piecePrefab, wheelParent.get(), PiecesOfWheel.size());
}

// Reads the angle back from the rotated x axis, so whole turns are lost: the result lies between
// -180 and 180, and a stop at -225 reads as 135. wheelParent must be set.
float MiniGameController::wheelAngle() const {
    const engine::Vector3 right = wheelParent->localRotation * engine::Vector3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(right.y, right.x));
}

void MiniGameController::SetWheelAngle(float degrees) {
    wheelParent->localRotation = glm::angleAxis(glm::radians(degrees), kViewAxis);
}

void MiniGameController::ShowInHeader(int piece) {
    if (piece < 0 || piece >= static_cast<int>(PiecesOfWheel.size())) return;
    const PieceFeatures& row = PiecesOfWheel[static_cast<std::size_t>(piece)];
    if (rewardImageHeader) rewardImageHeader->sprite = row.rewardIcon;
    if (rewardTextHeader) rewardTextHeader->text = std::to_string(row.rewardAmount);
}

// A turn refused for too little gold gives the button back, so the player can buy and turn.
void MiniGameController::TurnWheel() {
    if (turnButton) turnButton->interactable = false;
    // The cost is settled before any spin state changes, so a refused turn leaves the wheel as it
    // was.
    if (!totals_.Pay(turnCost)) {
        if (turnButton) turnButton->interactable = true;
        return;
    }
    StartCoroutine(UpdateRewardAmount());
    randomChange = engine::Random::Range(0, 3);
    currentLerpRotationTime = 0.0f;
    if (firstSpin) {
        // The wheel starts at angle 0, where piece 6 is under the pointer; after that the Stopper
        // updates the header.
        ShowInHeader(6);
        if (rewardImageHeader) rewardImageHeader->gameObject()->SetActive(true);
        if (rewardTextHeader) rewardTextHeader->gameObject()->SetActive(true);
        firstSpin = false;
    }
    const int turns = engine::Random::Range(5, 8);
    const int target = controlResultReward ? GetRewardIndex() : engine::Random::Range(0, 8);
    TurnTo(target, turns);
}

// Whole turns count from angle 0, not from the current stop: from -315 to piece 7 with 5 turns the
// wheel runs to -45 - 1800 = -1845, a sweep of 4.25 turns. The caller must zero
// currentLerpRotationTime first, since a clock left at its maximum ends the spin on the first
// step.
void MiniGameController::TurnTo(int target, int turns) {
    finalAngle = sectorsAngles[static_cast<std::size_t>(std::clamp(target, 0, 7))] - 360.0f * static_cast<float>(turns);
    isStarted = true;
    StartCoroutine(TurnRoutine());
}

int MiniGameController::GetRewardIndex() {
    std::vector<int> chances;
    for (const auto& piece : PiecesOfWheel) chances.push_back(piece.rewardChance);
    selectedRewardIndex = minigames::ChooseByChance(chances, selectedRewardIndex);
    rewardSelected = false;
    return selectedRewardIndex;
}

engine::Routine MiniGameController::TurnRoutine() {
    while (isStarted) {
        const float t = currentLerpRotationTime / maxLerpRotationTime;
        // At t = 0.5 the first curve gives 0.5, with a slow start and end; the second gives 0.75,
        // starting fast and slowing all the way.
        const float eased = randomChange != 0 ? t * t * t * (t * (6.0f * t - 15.0f) + 10.0f) : 1.0f - (1.0f - t) * (1.0f - t);
        const float angle = startAngle + (finalAngle - startAngle) * std::clamp(eased, 0.0f, 1.0f);
        SetWheelAngle(angle);
        currentLerpRotationTime += 2.0f * engine::Time::unscaledDeltaTime;
        // Rounding can bring the eased angle to finalAngle before the clock runs out, so either
        // test ends the spin.
        if (currentLerpRotationTime > maxLerpRotationTime || angle == finalAngle) {
            currentLerpRotationTime = maxLerpRotationTime;
            SetWheelAngle(finalAngle);
            isStarted = false;
            // Must come before GiveAwardByAngle, which looks up startAngle. For example, -1890
            // becomes -90.
            startAngle = std::fmod(finalAngle, 360.0f);
            GiveAwardByAngle();
        }
        co_await engine::WaitForSecondsRealtime{0.005f};
    }
}

void MiniGameController::GiveAwardByAngle() {
    const int piece = PieceAt(static_cast<int>(startAngle));
    if (piece < 0 || piece >= static_cast<int>(PiecesOfWheel.size())) {
        engine::Debug::Log(kNoReward);
        return;
    }
    rewardIndex = piece;
    StartCoroutine(RewardPopup(rewardIndex));
}

engine::Routine MiniGameController::RewardPopup(int rewardIndex) {
    co_await engine::WaitForSecondsRealtime{0.1f};
    const PieceFeatures& piece = PiecesOfWheel[static_cast<std::size_t>(rewardIndex)];
    if (rewardImagePopup) rewardImagePopup->sprite = piece.rewardIcon;
    if (rewardTextPopup) rewardTextPopup->text = std::to_string(piece.rewardAmount);
    showAd = false;
    if (popupPanel) popupPanel->SetActive(true);
    pending_.Offer();
}

void MiniGameController::ClaimReward() {
    if (!pending_.Take(rewardMultiplier)) return;
    if (confetiEffect) confetiEffect->Play();
    if (popupPanel) popupPanel->SetActive(false);
    const PieceFeatures& piece = PiecesOfWheel[static_cast<std::size_t>(rewardIndex)];
    // An amount of 3 at multiplier 2 adds 6. A category without a total is logged, and the turn
    // still ends normally.
    if (!totals_.Add(minigames::TotalKeyOf(piece.rewardCategory), piece.rewardAmount * rewardMultiplier)) engine::Debug::Log(kNoReward);
    // Reset after the payout, so a doubled claim does not carry over into the next turn.
    rewardMultiplier = 1;
    if (turnButton) turnButton->interactable = true;
    StartCoroutine(UpdateRewardAmount());
}

void MiniGameController::ClaimTurnCost() {
    if (totals_.Pay(turnCost)) StartCoroutine(UpdateRewardAmount());
}

void MiniGameController::UnloadMiniGame() { StartCoroutine(minigames::UnloadActiveScene("LuckyWheel")); }

void MiniGameController::UnloadMiniGameWithAd() {
    engine::Debug::Log(fmt::format("showAd   {}", showAd ? "True" : "False"));
    UnloadMiniGame();
}

}  // namespace FortuneWheel
