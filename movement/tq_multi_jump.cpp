/*
 * Counts jumps so that a hero can jump again in the air. Once setup has found the components at
 * the end of a frame, each input update refreshes availability, waits out the delay after a first
 * jump, resets the count on the ground and reads the jump button. `Jump` checks the conditions,
 * leaves the water if needed, raises the event and hands over to the controller's own jump.
 */
#include "movement/tq_multi_jump.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "movement/tq_swimming.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"
#include "movement/tq_time.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqMultiJump);

void tqMultiJump::Start() { StartCoroutine(StartRoutine()); }

engine::Routine tqMultiJump::StartRoutine() {
    co_await engine::WaitForEndOfFrame{};
    input_ = GetComponent<tqThirdPersonInput>();
    cc_ = GetComponent<tqThirdPersonController>();
    if (!input_ || !cc_) {
        IsAvailable(false);
        co_return;
    }
    input_->onUpdate.UnsubscribeOwner(this);
    input_->onUpdate.Subscribe([this] { OnUpdate(); }, this);
    // Replaces any delay set in the scene, so that the wait outlasts the controller's standing
    // delay by 0.1 s.
    jumpInputDealy = cc_->jumpStandingDelay + 0.1f;
    IsAvailable(maxJumpCount.origin > 0);
}

void tqMultiJump::OnUpdate() {
    IsAvailable(maxJumpCount.origin > 0);
    if (!IsAvailable()) return;
    // Until the wait is over, neither the reset below nor the button is reached. A hero still
    // counted as grounded just after take-off would otherwise have its count reset and gain an
    // extra jump.
    if (tqTime::time() - jumpInputDealyTimestamp < jumpInputDealy) return;
    if (!cc_->isJumping && maxJumpCount.current > 0 && cc_->isGrounded) maxJumpCount.current = 0;
    MultiJumpInput();
}

void tqMultiJump::MultiJumpInput() {
    if (jumpInput.GetButtonDown()) Jump();
}

bool tqMultiJump::OnWaterSurface() const {
    return cc_->IsVSwimmingOnAction() && !cc_->IsVSwimmingUnderWater() && allowFromWaterSurface;
}

bool tqMultiJump::MultiJumpConditions() {
    DebugMultiJumpCondition();
    const tqThirdPersonController& m = *cc_;
    const bool surface = OnWaterSurface();
    canStartAction = false;
    if (m.IsVSwimmingOnAction() && !surface) return false;
    if (m.customAction) return false;
    // With an `origin` of 3, a count of 0 needs the ground or the water surface, counts 1 and 2
    // may jump in mid-air, and 3 is refused.
    if (maxJumpCount.current == 0 ? !m.isGrounded && !surface : maxJumpCount.current >= maxJumpCount.origin)
        return false;
    if (m.isCrouching && !allowFromCrouch) return false;
    if (m.GroundAngle() >= m.slopeLimit) return false;
    if (m.currentStamina < m.jumpStamina) return false;
    if (m.isRolling || m.IsFreeFlyingOnAction()) return false;
    canStartAction = true;
    return true;
}

void tqMultiJump::DebugMultiJumpCondition() {
    if (!debugMode) return;
    const tqThirdPersonController& m = *cc_;
    const char* refusal = nullptr;
    if (m.customAction) {
        refusal = "[EPH-MultiJump] Not allowed during CustomAction";
    } else if (maxJumpCount.current == 0 && !m.isGrounded && !OnWaterSurface()) {
        refusal = "[EPH-MultiJump] MultiJump must be started on the ground";
    } else if (maxJumpCount.current >= maxJumpCount.origin) {
        refusal = "[EPH-MultiJump] MultiJump count exceeded";
    } else if (m.isCrouching && !allowFromCrouch) {
        refusal = "[EPH-MultiJump] Not allowed during Crouching";
    } else if (m.GroundAngle() >= m.slopeLimit) {
        refusal = "[EPH-MultiJump] Ground angle exceeds the Slope Limit";
    } else if (m.currentStamina < m.jumpStamina) {
        refusal = "[EPH-MultiJump] Stamina is not enough";
    } else if (m.isRolling) {
        refusal = "[EPH-MultiJump] Not allowed during Rolling";
    } else if (m.IsFreeFlyingOnAction()) {
        refusal = "[EPH-MultiJump] Not allowed during EPH-FreeFlying";
    } else if (m.IsVSwimmingUnderWater()) {
        refusal = "[EPH-MultiJump] Not allowed during Under Water";
    }
    if (refusal) engine::Debug::LogWarning(refusal);
}

void tqMultiJump::CheckChainedAction() {
    if (OnWaterSurface()) cc_->vephSwimming->ExitActionState();
}

void tqMultiJump::Jump() {
    if (!cc_ || !MultiJumpConditions()) return;
    // This comes after the conditions because they read the swimming state that it ends.
    CheckChainedAction();
    // Only the first jump starts the wait, so later air jumps do not delay one another.
    if (maxJumpCount.current == 0) jumpInputDealyTimestamp = tqTime::time();
    // Listeners get the count from before this jump: 0 for the first, 1 for the second.
    OnMultiJump.Invoke(maxJumpCount.current);
    ++maxJumpCount.current;
    cc_->Jump(true);
}

}  // namespace com::quillon::games
