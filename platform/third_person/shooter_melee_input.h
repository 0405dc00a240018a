#pragma once
#include <string>

#include "platform/third_person/melee_combat_input.h"
#include "platform/third_person/shooter_manager.h"

namespace third_person {

// The input with guns as well as melee: aiming, shooting, reloading, the camera side and
// the arms' IK while aiming. Melee attacks are left to the hands without a gun.
class ShooterMeleeInput : public MeleeCombatInput {
public:
    InputBinding aimInput{"Mouse1"};
    InputBinding shotInput{"Mouse0"};
    InputBinding reloadInput{"R"};
    InputBinding switchCameraSideInput{"Z"};
    InputBinding scopeViewInput{"Mouse2"};
    // Seconds the character stays in its aiming pose after the aim input ends.
    float aimTimerDuration = 1.0f;

    template <class F> void Fields(F& f) {
        MeleeCombatInput::Fields(f);
        f("aimInput", aimInput);
        f("shotInput", shotInput);
        f("reloadInput", reloadInput);
        f("switchCameraSideInput", switchCameraSideInput);
        f("scopeViewInput", scopeViewInput);
        f("aimTimerDuration", aimTimerDuration);
    }

    bool isAimingByInput = false;
    bool lockShooterInput = false;
    bool isUsingScopeView = false;
    bool isCameraRightSwitched = false;
    float aimTimer = 0.0f;
    // Weight of the arms' IK toward the aiming pose, 0 to 1.
    float armsIKWeight = 0.0f;

    ShooterManager* shooterManager() const { return shooterManager_.get(); }
    const std::string& IKAdjustState() const { return ikAdjustState_; }
    bool IsAiming() const { return isAimingByInput || aimTimer > 0.0f; }

    void Start() override;
    void InputHandle() override;
    void UpdateCameraStates() override;
    bool MeleeAttackConditions() override;
    void SetLockAllInput(bool value) override;
    void SetLockShooterInput(bool value);
    // Names the pose offsets the arms' IK uses (flying, crouching...); empty is the default.
    void SetIKAdjustState(const std::string& stateName) { ikAdjustState_ = stateName; }
    void ResetIKAdjustState() { ikAdjustState_.clear(); }
    virtual void AimInput();
    virtual void ShotInput();
    virtual void ReloadInput();
    virtual void SwitchCameraSideInput();
    virtual void ScopeViewInput();
    // Moves the support hand to the gun while aiming.
    virtual void UpdateArmsIK(bool isUsingLeftHand = false);
    // The character faces where the camera aims, within 60 degrees.
    virtual bool IsAimAlignWithForward();
    // The arms follow the gun after the frame's moves.
    void LateUpdate() override;

protected:
    engine::Ref<ShooterManager> shooterManager_;
    std::string ikAdjustState_;
};

}  // namespace third_person
