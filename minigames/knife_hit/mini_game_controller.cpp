/*
 * Runs a knife throw from payment to payout while the wheel turns. HitReward pays and launches the
 * knife; a hit makes the knife call SlowDownWheel, and once the wheel stands still the piece
 * holding the knife is offered in a popup. MissWatch handles a knife that hits nothing by
 * refunding the cost. Claim and miss both end in ResetGame, which restores wheel, knife and
 * button. throws_ tells the timers of different throws apart.
 */
#include "minigames/knife_hit/mini_game_controller.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/render/particle_system.h"
#include "engine/schedule/time.h"
#include "engine/ui/button.h"
#include "minigames/knife_hit/knife.h"
#include "minigames/knife_hit/piece.h"

namespace HitReward {

ENGINE_COMPONENT_NAMED(MiniGameController, "HitReward.MiniGameController");

namespace keys = minigames::keys;

namespace {

constexpr const char* kNoReward = "There is no reward for this angle, please check angles";
// Degrees per second; a frame of 0.01 s turns the wheel by 3.3 degrees.
constexpr float kTurningSpeed = 330.0f;
const engine::Vector3 kViewAxis{0.0f, 0.0f, 1.0f};

}  // namespace

// Binds each storage key to its total, previous value and label, so Pay and Add work on the fields
// of this class.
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
    // The instance is claimed before the wheel and the knife are created, because the knife looks
    // the controller up through ins().
    ClaimInstance();
    previousGold = totalGold;
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
    if (turnCostText) turnCostText->text = std::to_string(playCost);
    if (WheelTable) animationHit = WheelTable->GetComponent<engine::Animator>();
    GetPlayerProgress();
    CreateWheel();
}

void MiniGameController::GetPlayerProgress() {
    totals_.Load();
    StartCoroutine(UpdateRewardAmount());
}

engine::Routine MiniGameController::UpdateRewardAmount() { return totals_.CountUp(minigames::CountUpClock::Real); }

void MiniGameController::CreateWheel() {
    if (piecePrefab && wheelParent) minigames::LayWheel<Piece>(*piecePrefab, wheelParent.get(), Rewards.size());
    StartTurning();
    CreateKnife();
}

void MiniGameController::StartTurning() {
    // After a miss the old routine is still running; left alive, it would rotate the wheel
    // alongside the new one and double its speed.
    if (turning_.valid()) StopCoroutine(turning_);
    turning_ = StartCoroutine(TurnRoutine());
}

void MiniGameController::CreateKnife() {
    if (!knifePrefab) return;
    knife = engine::Instantiate(*knifePrefab, knifeContainer.get());
    // Puts the new knife at the origin of its container, whatever position the prefab has.
    knife->transform()->localPosition = engine::Vector3(0.0f);
}

engine::Routine MiniGameController::TurnRoutine() {
    turnWheel = true;
    // Restores full speed, since SlowDown leaves turningSpeed at or below zero.
    turningSpeed = kTurningSpeed;
    while (turnWheel) {
        // Uses the unscaled frame time, so the speed does not depend on the time scale or the
        // frame rate.
        if (wheelParent) wheelParent->Rotate(kViewAxis, turningSpeed * engine::Time::unscaledDeltaTime);
        co_await engine::WaitForSecondsRealtime{0.01f};
    }
}

// A throw refused for too little gold gives the button back.
void MiniGameController::HitReward() {
    if (!knife) return;
    if (hitButton) hitButton->interactable = false;
    if (totalGold < playCost) {
        engine::Debug::LogWarning(minigames::kNotEnoughGold);
        if (hitButton) hitButton->interactable = true;
        return;
    }
    ClaimDropCost();
    if (auto* thrown = knife->GetComponent<Knife>()) thrown->HitTarget();
    // The watch keeps the number of its own throw; ResetGame raises throws_ again and so outdates
    // it.
    StartCoroutine(MissWatch(++throws_));
}

void MiniGameController::ClaimDropCost() {
    if (!totals_.Pay(playCost)) return;
    // Writes the label at once instead of starting a count-up.
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
}

// A knife that met nothing in time: the cost back, a warning, a new knife.
engine::Routine MiniGameController::MissWatch(int throwNumber) {
    co_await engine::WaitForSecondsRealtime{resultTimeout};
    const Knife* thrown = knife ? knife->GetComponent<Knife>() : nullptr;
    // Ends quietly if the round has moved on, the knife is gone or it has stuck. If throw 1 was
    // claimed, ResetGame has raised throws_ to 2, so watch 1 gives no refund.
    if (throwNumber != throws_ || !thrown || thrown->stuck()) co_return;
    totals_.Add(keys::gold, playCost);
    if (totalGoldText) totalGoldText->text = std::to_string(totalGold);
    engine::Debug::LogWarning(
        fmt::format("The knife hit nothing within {} s; the throw cost of {} is refunded", resultTimeout, playCost));
    ResetGame();
}

void MiniGameController::SetKnifeHit(bool hit) {
    if (animationHit) animationHit->SetBool("isKnifeHit", hit);
}

void MiniGameController::PlayHitAnim() { SetKnifeHit(true); }

void MiniGameController::SlowDownWheel() { StartCoroutine(SlowDown()); }

// From 330 the speed drops by 40 every 0.3 s: 290, 250 and so on to 10, then -30. That is nine
// steps, or about 2.7 s, before the result is read.
engine::Routine MiniGameController::SlowDown() {
    while (turningSpeed > 0.0f) {
        turningSpeed -= 40.0f;
        co_await engine::WaitForSecondsRealtime{0.3f};
    }
    engine::Debug::Log("Stopped...");
    // Ends TurnRoutine before the result is read.
    turnWheel = false;
    SetKnifeHit(false);
    RewardResults();
}

void MiniGameController::RewardResults() {
    // The piece comes from the knife's parents, not from the wheel's angle. Without one, no popup
    // opens.
    const Piece* piece = knife ? knife->GetComponentInParent<Piece>() : nullptr;
    if (!piece) return;
    rewardIndex = piece->index;
    StartCoroutine(RewardPopup(rewardIndex));
}

engine::Routine MiniGameController::RewardPopup(int rewardIndex) {
    co_await engine::WaitForSecondsRealtime{0.1f};
    const MultiDimensionalArray& piece = Rewards[static_cast<std::size_t>(rewardIndex)];
    if (rewardImagePopup) rewardImagePopup->sprite = piece.rewardIcon;
    if (rewardTextPopup) rewardTextPopup->text = std::to_string(piece.rewardAmount);
    if (popupPanel) popupPanel->SetActive(true);
    // Offered last, once the popup is filled and visible.
    pending_.Offer();
}

void MiniGameController::ClaimReward() {
    // A refused Take ends the claim before any total, panel or knife changes.
    if (!pending_.Take(rewardMultiplier)) return;
    if (confetiEffect) confetiEffect->Play();
    if (popupPanel) popupPanel->SetActive(false);
    const MultiDimensionalArray& piece = Rewards[static_cast<std::size_t>(rewardIndex)];
    // An amount of 5 at multiplier 2 adds 10; a category without a total is only logged.
    if (!totals_.Add(minigames::TotalKeyOf(piece.rewardCategory), piece.rewardAmount * rewardMultiplier))
        engine::Debug::Log(kNoReward);
    rewardMultiplier = 1;
    if (hitButton) hitButton->interactable = true;
    StartCoroutine(UpdateRewardAmount());
    // Comes last, after the row has been paid, and starts the next round.
    ResetGame();
}

// The stuck knife leaves its piece at once, so a result read this frame finds no old knife.
// The new knife ends the miss watch of the old throw, which must not refund a paid-out knife.
void MiniGameController::ResetGame() {
    if (popupPanel) popupPanel->SetActive(false);
    ++throws_;
    // Must come before CreateKnife, which overwrites the reference to the old knife.
    minigames::Discard(knife.get());
    StartTurning();
    CreateKnife();
    if (hitButton) hitButton->interactable = true;
}

}  // namespace HitReward
