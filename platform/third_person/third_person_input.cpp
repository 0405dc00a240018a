/*
 * Turns touch axes and buttons into calls on the character controller of the same object and into
 * camera rotation and state changes. `Update` reads the input, then derives the move direction and
 * feeds the animator from it; `FixedUpdate` runs the motor before locomotion and rotation. The
 * frame and step callbacks do nothing until the controller is initialized, and the controller and
 * camera references are looked up again while they are empty, so the start order of the components
 * does not matter.
 */
#include "platform/third_person/third_person_input.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/debug.h"
#include "platform/touch_input/touch_input.h"

namespace third_person {

ENGINE_COMPONENT(ThirdPersonInput);

using platform::TouchInput;

void ThirdPersonInput::Start() {
    cc_ = GetComponent<ThirdPersonController>();
    // Comes after the controller lookup, because it also fills the controller's `rotateTarget`.
    FindCamera();
}

bool ThirdPersonInput::Ready() {
    if (!cc_) cc_ = GetComponent<ThirdPersonController>();
    return cc_ && cc_->isInitialized();
}

void ThirdPersonInput::FindCamera() {
    if (ignoreTpCamera) return;
    if (!tpCamera_) tpCamera_ = engine::FindObjectOfType<ThirdPersonCamera>();
    if (!tpCamera_) return;
    // Only empty targets are filled, here and below, so a target set elsewhere is kept.
    if (!tpCamera_->mainTarget) tpCamera_->SetMainTarget(transform());
    if (cc_ && !cc_->rotateTarget) cc_->rotateTarget = tpCamera_->transform();
}

void ThirdPersonInput::Update() {
    if (!Ready()) return;
    InputHandle();
    // Has to follow `InputHandle`, which wrote this frame's `input`. Without a camera the null
    // reference makes the motor use world axes.
    cc_->UpdateMoveDirection(tpCamera_ ? tpCamera_->transform() : nullptr);
    cc_->UpdateAnimator();
    onUpdate.Invoke();
}

void ThirdPersonInput::FixedUpdate() {
    if (!Ready()) return;
    // Runs first so that the ground, jump and stamina state is current when locomotion and
    // rotation follow.
    cc_->UpdateMotor();
    cc_->ControlLocomotionType();
    cc_->ControlRotationType();
    onFixedUpdate.Invoke();
}

void ThirdPersonInput::LateUpdate() {
    if (!Ready()) return;
    onLateUpdate.Invoke();
}

void ThirdPersonInput::InputHandle() {
    if (!lockInput && !cc_->ragdolled) {
        MoveInput();
        SprintInput();
        CrouchInput();
        StrafeInput();
        JumpInput();
        RollInput();
    }
    // Outside the condition, so the camera still turns and changes state while basic input is
    // locked or the character is a ragdoll.
    CameraInput();
}

void ThirdPersonInput::MoveInput() {
    if (lockMoveInput) {
        cc_->input = engine::Vector3(0.0f);
        return;
    }
    // The raw values tell a bad source apart: smoothing would turn them into numbers.
    const bool finite =
        std::isfinite(TouchInput::GetAxisRaw(horizontalInput)) && std::isfinite(TouchInput::GetAxisRaw(verticalInput));
    const float h = finite ? TouchInput::GetAxis(horizontalInput) : 0.0f;
    const float v = finite ? TouchInput::GetAxis(verticalInput) : 0.0f;
    if (!finite && !badInputReported_)
        engine::Debug::LogWarning(fmt::format("{}: the move input is not finite; it is ignored", gameObject()->name));
    // Re-arms the warning once the axes are finite again, giving one message per bad stretch and
    // not one per frame.
    badInputReported_ = !finite;
    cc_->input = finite ? engine::Vector3(h, 0.0f, v) : engine::Vector3(0.0f);
}

void ThirdPersonInput::CameraInput() {
    if (ignoreTpCamera) return;
    if (!tpCamera_) FindCamera();
    if (!tpCamera_) return;
    if (!lockCameraInput)
        tpCamera_->RotateCamera(TouchInput::GetAxis(rotateCameraXInput), TouchInput::GetAxis(rotateCameraYInput));
    UpdateCameraStates();
}

void ThirdPersonInput::UpdateCameraStates() {
    if (ignoreTpCamera) return;
    if (!tpCamera_) FindCamera();
    if (!tpCamera_) return;
    // Order is priority: a scripted state beats crouching, which beats strafing. The choice is
    // made anew each frame, so leaving a crouch returns to the next match by itself.
    if (changeCameraState) {
        tpCamera_->ChangeState(customCameraState, smoothCameraState);
    } else if (cc_->isCrouching) {
        tpCamera_->ChangeState("Crouch", true);
    } else if (cc_->isStrafing) {
        tpCamera_->ChangeState("Strafing", true);
    } else {
        tpCamera_->ChangeState("Default", true);
    }
}

void ThirdPersonInput::SprintInput() {
    if (!sprintInput.inUse()) return;
    // In continuous mode only the frame of the press passes true; otherwise the held state is
    // passed, which turns false on release.
    cc_->Sprint(cc_->useContinuousSprint ? sprintInput.GetButtonDown() : sprintInput.GetButton());
}

void ThirdPersonInput::CrouchInput() {
    if (crouchInput.GetButtonDown()) cc_->Crouch();
    if (cc_->autoCrouch) cc_->AutoCrouch();
}

void ThirdPersonInput::StrafeInput() {
    if (strafeInput.GetButtonDown()) cc_->Strafe();
}

bool ThirdPersonInput::JumpConditions() { return cc_->JumpConditions(); }

void ThirdPersonInput::JumpInput() {
    if (jumpInput.GetButtonDown() && JumpConditions()) cc_->Jump(true);
}

bool ThirdPersonInput::RollConditions() {
    // The stamina test is strict: with a cost of 20, exactly 20 left refuses the roll.
    return !cc_->isRolling && cc_->isGrounded && !cc_->customAction && !cc_->isJumping && !cc_->isSliding &&
           cc_->currentStamina > cc_->rollStamina;
}

void ThirdPersonInput::RollInput() {
    if (rollInput.GetButtonDown() && RollConditions()) cc_->Roll();
}

void ThirdPersonInput::SetLockBasicInput(bool value) {
    lockInput = value;
    if (!value || !cc_) return;
    // Once locked, `InputHandle` no longer writes `input`, so the last stick value would keep the
    // character walking if it were not cleared here. Unlocking returns above, as the next frame
    // reads the stick again.
    cc_->input = engine::Vector3(0.0f);
    cc_->isSprinting = false;
}

void ThirdPersonInput::SetLockAllInput(bool value) {
    SetLockBasicInput(value);
    lockCameraInput = value;
}

// Only records the request; the camera gets it at the next `UpdateCameraStates` and on every one
// after that until the reset.
void ThirdPersonInput::ChangeCameraState(const std::string& cameraState, bool useLerp) {
    changeCameraState = true;
    customCameraState = cameraState;
    smoothCameraState = useLerp;
}

void ThirdPersonInput::ResetCameraState() {
    changeCameraState = false;
    customCameraState.clear();
}

void ThirdPersonInput::ResetCameraAngle() {
    if (!tpCamera_) FindCamera();
    if (tpCamera_) tpCamera_->ResetAngle();
}

void ThirdPersonInput::SetStrafeLocomotion(bool value) {
    if (cc_) cc_->isStrafing = value;
}

}  // namespace third_person
