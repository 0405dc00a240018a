/*
 * Judges when a fast fall is close enough to the ground to roll, and runs the roll from start to
 * finish. Setup waits for the end of the frame; from then on, with `autoAction` off, each fixed
 * update records whether a roll could start. `StartAction` does not test those conditions itself,
 * so its caller must.
 */
#include "movement/tq_landing_roll.h"

#include "engine/core/register_type.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqLandingRoll);

namespace {

constexpr const char* kRollTag = "IsLandingRoll";

}  // namespace

void tqLandingRoll::Start() { StartCoroutine(StartRoutine()); }

engine::Routine tqLandingRoll::StartRoutine() {
    co_await engine::WaitForEndOfFrame{};
    input_ = GetComponent<tqThirdPersonInput>();
    cc_ = GetComponent<tqThirdPersonController>();
    if (!input_ || !cc_) {
        IsAvailable(false);
        co_return;
    }
    // Dropping the old subscription first keeps a repeated start from listening twice.
    input_->onFixedUpdate.UnsubscribeOwner(this);
    if (!autoAction) input_->onFixedUpdate.Subscribe([this] { OnFixedUpdate(); }, this);
    IsAvailable(true);
}

bool tqLandingRoll::LandingRollConditions() {
    const tqThirdPersonController& m = *cc_;
    // The stamina test is strict: at the default cost of 50, a hero with exactly 50 cannot roll.
    return !m.isGrounded && m.currentStamina > stamina && m.verticalVelocity <= m.fallMinVerticalVelocity &&
           m.groundDistance > m.groundMinDistance && m.groundDistance < maxActionGroundDistance;
}

void tqLandingRoll::OnFixedUpdate() {
    if (IsAvailable()) isActionAvailable = LandingRollConditions();
}

void tqLandingRoll::StartAction() {
    if (isOnAction || !cc_) return;
    isOnAction = true;
    rollStateSeen_ = false;
    CheckChainedAction();
    cc_->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    cc_->ReduceStamina(stamina, false);
    cc_->heightReached = transform()->position().y;
    if (engine::Rigidbody* body = cc_->rigidbody()) {
        engine::Vector3 velocity = body->velocity();
        // With a threshold of -10, say, the fall is set to -5, while sideways speed is kept.
        velocity.y = cc_->fallMinVerticalVelocity * 0.5f;
        body->SetVelocity(velocity);
    }
    if (engine::Animator* animator = cc_->animator()) animator->CrossFadeInFixedTime("LandingRoll", 0.05f);
    OnStartAction.Invoke();
}

void tqLandingRoll::FinishAction() {
    if (!isOnAction) return;
    isOnAction = false;
    OnFinishAction.Invoke();
}

// A roll cut off before its animation's end still ends once the animator has left it, so its
// immunity does not outlive it and the next fall rolls again.
void tqLandingRoll::Update() {
    if (!isOnAction || !cc_) return;
    const bool rolling = cc_->IsAnimatorTag(kRollTag);
    if (rolling) {
        rollStateSeen_ = true;
        return;
    }
    const engine::Animator* animator = cc_->animator();
    // The tag may not show in the first frames of the cross-fade, so a roll ends only once the tag
    // was seen and then lost. Without an animator controller it cannot appear, so the roll ends
    // here.
    if (rollStateSeen_ || !animator || !animator->runtimeAnimatorController()) FinishAction();
}

}  // namespace com::quillon::games
