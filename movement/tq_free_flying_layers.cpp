/*
 * Implements the three flight layers, each calling the one below it: basic sprinting and camera,
 * then melee weapons, then guns. Weapon components are looked up after the base has settled
 * availability, and the references are tested before use, so a hero lacking them flies like the
 * simpler layer. Sprint state lives in the motor's isSprinting flag and the shared
 * multiSprintCount, and the upper layers react to changes in it.
 */
#include "movement/tq_free_flying_layers.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlyingBasic);
ENGINE_COMPONENT(tqFreeFlyingMelee);
ENGINE_COMPONENT(tqFreeFlyingShooter);

namespace {

// A weapon counts only when it exists and its object is active in the hierarchy, so one beneath a
// switched-off parent is treated as not held.
bool Active(const engine::Behaviour* weapon) { return weapon && weapon->gameObject()->activeInHierarchy(); }

}  // namespace

void tqFreeFlyingBasic::UpdateCameraState() {
    // Strafing is tested first, so a hero who strafes and sprints at once keeps the strafe camera.
    // The reference binds to the chosen member without copying the string.
    const std::string& state = cc()->isStrafing ? strafeCameraState : cc()->isSprinting ? sprintCameraState : cameraState;
    input()->ChangeCameraState(state, true);
}

void tqFreeFlyingBasic::Sprint(bool hasSprintInput) {
    tqThirdPersonController& motor = *cc();
    const bool allowed = motor.currentStamina > 0.0f && !motor.customAction &&
                         (!motor.isStrafing || (std::fabs(motor.horizontalSpeed) < 0.5f && motor.verticalSpeed > 0.1f));
    const bool request = allowed && hasSprintInput;
    const bool continuous = motor.useContinuousSprint;
    if (request && !motor.isSprinting) {
        motor.isSprinting = true;
        // Starting counts as the first boost, so a limit of 3 leaves two more presses.
        if (continuous) ++multiSprintCount.current;
        UpdateCapsuleShape();
        OnStartSprinting.Invoke();
        return;
    }
    // Reached only with a sprint already running, so this press is a boost or, at the limit, the
    // stop.
    if (request && continuous) {
        if (multiSprintCount.origin > 0 && multiSprintCount.current < multiSprintCount.origin) {
            ++multiSprintCount.current;
            CrossFade("FlyingToSprint");
            OnStartSprinting.Invoke();
            return;
        }
        // Past the last boost the sprint stops without its finish.
        motor.isSprinting = false;
        multiSprintCount.current = 0;
        UpdateCapsuleShape();
        return;
    }
    // A repeated request in a sprint that is not continuous changes nothing. What remains below is
    // a running sprint without a request.
    if (request || !motor.isSprinting) return;
    // A continuous sprint goes on without the key, the other kind needs it held. Either ends as
    // soon as stamina runs out, a custom action starts or strafing turns sideways.
    if (allowed && (continuous || sprintInput.GetButton())) return;
    FinishSprint();
}

bool tqFreeFlyingBasic::StartSprintImmediately() {
    if (cc()->isSprinting) return false;
    EnterActionState(false);
    if (!isOnAction) return false;
    cc()->isSprinting = true;
    ++multiSprintCount.current;
    UpdateCapsuleShape();
    OnStartSprinting.Invoke();
    return true;
}

void tqFreeFlyingBasic::FinishSprint() {
    // The count is cleared before the early return, so a leftover boost cannot carry into the next
    // sprint.
    multiSprintCount.current = 0;
    if (!cc()->isSprinting) return;
    cc()->isSprinting = false;
    UpdateCapsuleShape();
    OnFinishSprinting.Invoke();
}

void tqFreeFlyingMelee::FindComponents() {
    tqFreeFlyingBasic::FindComponents();
    if (!IsAvailable()) return;
    meleeInput_ = GetComponent<tqMeleeCombatInput>();
    meleeManager_ = GetComponent<third_person::MeleeManager>();
    weaponHider_ = GetComponent<tqDrawHideMeleeWeapons>();
}

void tqFreeFlyingMelee::Sprint(bool hasSprintInput) {
    const bool was = cc()->isSprinting;
    tqFreeFlyingBasic::Sprint(hasSprintInput);
    // Comparing the flag before and after limits hiding to the start of a sprint; later boosts
    // leave the weapons alone.
    if (!was && cc()->isSprinting && HidesWeapons()) weaponHider_->HideWeapons();
}

bool tqFreeFlyingMelee::StartSprintImmediately() {
    if (!tqFreeFlyingBasic::StartSprintImmediately()) return false;
    if (HidesWeapons()) weaponHider_->HideWeapons();
    return true;
}

void tqFreeFlyingMelee::FinishSprint() {
    // Drawing comes before the base tests isSprinting, so a call with no sprint running still asks
    // for the weapons.
    if (HidesWeapons()) weaponHider_->DrawWeapons();
    tqFreeFlyingBasic::FinishSprint();
}

bool tqFreeFlyingMelee::HasWeapon() {
    const third_person::MeleeManager* melee = meleeManager_.get();
    return melee && (Active(melee->rightWeapon.get()) || Active(melee->leftWeapon.get()));
}

void tqFreeFlyingShooter::FindComponents() {
    tqFreeFlyingMelee::FindComponents();
    if (!IsAvailable()) return;
    shooterInput_ = GetComponent<tqShooterMeleeInput>();
    shooterManager_ = GetComponent<third_person::ShooterManager>();
}

void tqFreeFlyingShooter::UpdateCameraState() {
    if (shooterInput_ && shooterInput_->isAimingByInput) {
        input()->ChangeCameraState(aimingCameraState, true);
        return;
    }
    tqFreeFlyingMelee::UpdateCameraState();
}

bool tqFreeFlyingShooter::HasWeapon() {
    const third_person::ShooterManager* shooter = shooterManager_.get();
    if (shooter && (Active(shooter->rWeapon.get()) || Active(shooter->lWeapon.get()))) return true;
    return tqFreeFlyingMelee::HasWeapon();
}

void tqFreeFlyingShooter::EnterActionState(bool fromGround) {
    tqFreeFlyingMelee::EnterActionState(fromGround);
    // The pose is set only when the take-off succeeded. The name is a literal of its own, so
    // changing cameraState does not alter it.
    if (shooterInput_ && isOnAction) shooterInput_->SetIKAdjustState("FreeFlying");
}

void tqFreeFlyingShooter::ExitActionState() {
    tqFreeFlyingMelee::ExitActionState();
    if (shooterInput_) shooterInput_->ResetIKAdjustState();
}

}  // namespace com::quillon::games
