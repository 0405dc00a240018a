/*
 * Layers guns over the melee input: an active gun turns melee off, and aiming then governs
 * shooting, the scope view and the camera state. InputHandle reads the aim button first because
 * later steps depend on isAimingByInput, and a lock or ragdoll clears that flag and skips them
 * all. LateUpdate blends the support hand toward the gun by IsAiming, which outlasts the button by
 * aimTimer.
 */
#include "platform/third_person/shooter_melee_input.h"

#include <algorithm>

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"

namespace third_person {

ENGINE_COMPONENT(ShooterMeleeInput);

using engine::Vec;

void ShooterMeleeInput::Start() {
    MeleeCombatInput::Start();
    shooterManager_ = GetComponent<ShooterManager>();
}

bool ShooterMeleeInput::MeleeAttackConditions() {
    if (shooterManager_ && shooterManager_->CurrentWeapon()) return false;
    return MeleeCombatInput::MeleeAttackConditions();
}

void ShooterMeleeInput::InputHandle() {
    if (!cc_ || cc_->isDead()) return;
    MeleeCombatInput::InputHandle();
    if (lockShooterInput || lockInput || cc_->ragdolled) {
        isAimingByInput = false;
        return;
    }
    AimInput();
    ShotInput();
    ReloadInput();
    SwitchCameraSideInput();
    ScopeViewInput();
}

void ShooterMeleeInput::AimInput() {
    const bool hasWeapon = shooterManager_ && shooterManager_->CurrentWeapon();
    isAimingByInput = hasWeapon && aimInput.GetButton() && !cc_->customAction;
    if (isAimingByInput) {
        // Refilled on each aiming frame and run down afterwards, so with the default of 1 s
        // IsAiming stays true for about a second after the button is let go.
        aimTimer = aimTimerDuration;
    } else {
        aimTimer = std::max(0.0f, aimTimer - engine::Time::deltaTime);
    }
    if (isAimingByInput && cc_->isSprinting) cc_->isSprinting = false;
}

void ShooterMeleeInput::ShotInput() {
    if (!isAimingByInput || !shotInput.GetButtonDown()) return;
    // shooterManager_ needs no check here: AimInput sets isAimingByInput only when the manager has
    // an active weapon.
    if (ShooterWeapon* weapon = shooterManager_->CurrentWeapon()) weapon->Shoot();
}

void ShooterMeleeInput::ReloadInput() {
    if (!reloadInput.GetButtonDown() || !shooterManager_) return;
    if (ShooterWeapon* weapon = shooterManager_->CurrentWeapon()) weapon->Reload();
}

void ShooterMeleeInput::SwitchCameraSideInput() {
    if (switchCameraSideInput.GetButtonDown()) isCameraRightSwitched = !isCameraRightSwitched;
}

void ShooterMeleeInput::ScopeViewInput() {
    if (scopeViewInput.GetButtonDown() && isAimingByInput) isUsingScopeView = !isUsingScopeView;
    // The scope closes as soon as aiming ends, so the next aim starts without it.
    if (!isAimingByInput) isUsingScopeView = false;
}

void ShooterMeleeInput::UpdateCameraStates() {
    if (ignoreTpCamera) return;
    if (!isAimingByInput || changeCameraState) {
        MeleeCombatInput::UpdateCameraStates();
        return;
    }
    if (!tpCamera_) FindCamera();
    if (!tpCamera_) return;
    const ShooterWeapon* weapon = shooterManager_ ? shooterManager_->CurrentWeapon() : nullptr;
    // The weapon's own camera state wins over crouching; the crouching variant applies only to
    // weapons that name none.
    if (weapon && !weapon->customAimCameraState.empty()) {
        tpCamera_->ChangeState(weapon->customAimCameraState, true);
    } else {
        tpCamera_->ChangeState(cc_->isCrouching ? "CrouchingAiming" : "Aiming", true);
    }
}

void ShooterMeleeInput::SetLockAllInput(bool value) {
    MeleeCombatInput::SetLockAllInput(value);
    SetLockShooterInput(value);
}

void ShooterMeleeInput::SetLockShooterInput(bool value) {
    lockShooterInput = value;
    if (value) isAimingByInput = false;
}

void ShooterMeleeInput::UpdateArmsIK(bool isUsingLeftHand) {
    engine::Animator* anim = cc_ ? cc_->animator() : nullptr;
    if (!anim) return;
    const ShooterWeapon* weapon = shooterManager_ ? shooterManager_->CurrentWeapon() : nullptr;
    const bool active = weapon && IsAiming() && !cc_->customAction;
    // After aiming ends the method keeps running until the weight is back at 0, so the hand eases
    // off the gun instead of snapping.
    if (!active && armsIKWeight <= 0.0f) return;
    // Ten units a second make a full blend last 0.1 s: frames of 0.02 s move the weight by 0.2, so
    // it takes five.
    const float step = engine::Time::deltaTime * 10.0f;
    armsIKWeight = engine::Mathf::MoveTowards(armsIKWeight, active ? 1.0f : 0.0f, step);
    // The support hand is the one opposite the gun: a left-hand weapon moves the right hand.
    const engine::AvatarIKGoal goal =
        isUsingLeftHand ? engine::AvatarIKGoal::RightHand : engine::AvatarIKGoal::LeftHand;
    anim->SetIKPositionWeight(goal, armsIKWeight);
    if (active && weapon->handIKTarget) anim->SetIKPosition(goal, weapon->handIKTarget->position());
}

bool ShooterMeleeInput::IsAimAlignWithForward() {
    if (!tpCamera_ || !cc_) return false;
    engine::Vector3 aim = tpCamera_->transform()->forward();
    aim.y = 0.0f;
    engine::Vector3 forward = transform()->forward();
    forward.y = 0.0f;
    // A camera looking straight down leaves almost no horizontal direction to compare, so the
    // answer is false rather than an angle made of rounding noise.
    if (Vec::SqrMagnitude(aim) < 1e-6f || Vec::SqrMagnitude(forward) < 1e-6f) return false;
    return Vec::Angle(aim, forward) <= 60.0f;
}

void ShooterMeleeInput::LateUpdate() {
    MeleeCombatInput::LateUpdate();
    if (!Ready()) return;
    const ShooterWeapon* weapon = shooterManager_ ? shooterManager_->CurrentWeapon() : nullptr;
    UpdateArmsIK(weapon && weapon->isLeftWeapon);
}

}  // namespace third_person
