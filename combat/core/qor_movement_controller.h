/*
 * Holds a character mover's settings and run-time state, and declares the steps that work on them.
 * Fields hands the settings out by name and leaves the run-time state out, while Methods does the
 * same for the calls that stop, restore or speed up the mover. The private steps pass results to
 * each other through the run-time fields, so those are valid once the step that writes them has
 * run in the frame.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
// Forward declarations are enough for the references held below; the source file includes the full
// types.
class Animator;
class Camera;
class CharacterController;
}  // namespace engine

namespace QORToolkit {

class QOR_Controller;
class QOR_IEntity;
class QOR_StateManager;

// The toolkit's own simple mover for entities with no other movement system: each frame it turns
// the movement axes into a camera-relative direction, turns and moves the entity through its
// character controller, jumps, falls and lands, and feeds the animator. The state manager's
// events stop and restore movement and gravity; the controller's target event locks it on.
// The newest movement request cancels a pending older one.
class QOR_MovementController final : public engine::Behaviour {
public:
    bool allowMovement = true;
    // Seconds before an enable takes effect; a disable arriving in that time cancels it.
    float enableMovementDelay = 0.005f;
    // Zero or less applies the stop at once, inside the call.
    float disableMovementDelay = 0.0f;
    bool QORIntegration = true;
    bool FPSMode = false;
    // Units per second at full axis input.
    float moveForce = 5.0f;
    std::string moveButton = "Move";
    // Takes the place of moveForce, also in a jump.
    float sprintForce = 7.0f;
    std::string sprintButton = "Sprint";
    bool QORLockOnIntegration = true;
    engine::Ref<engine::GameObject> lockOnTarget;
    float lockOnMoveForce = 4.0f;
    bool useLockOnMovement = true;
    std::string tempLockOffButton = "Dodge";
    platform::KeyCode tempLockOffKey = platform::KeyCode::Mouse1;
    float tempLockOffDuration = 0.75f;
    // The key that must be held for crosshair mode. It reads None while a temporary release is
    // running, and gets its value back afterwards.
    platform::KeyCode crosshairMode = platform::KeyCode::None;
    bool useCrosshairMovement = true;
    // The default key also sprints, so pressing it with the crosshair held does both.
    platform::KeyCode tempCrossOffButton = platform::KeyCode::LeftShift;
    float tempCrossOffDuration = 0.75f;
    bool allowJumping = false;
    std::string jumpButton = "Jump";
    // Upward speed at take-off, in units per second.
    float jumpForce = 12.0f;
    bool allowGravity = true;
    bool allowRotation = true;
    // When set, each movement toggle that changes the state overwrites allowRotation.
    bool rotationToggleWithMovement = false;
    // Share of the remaining angle covered per frame, where 1 turns at once.
    float rotationSpeed = 0.8f;
    // Compared with the squared input: a drag of 1 at moveForce 5 needs an axis value above 0.2.
    float rotationDrag = 0.0f;
    float rotationStopMovementLeeway = 0.5f;
    bool rootMotionMode = false;
    std::string animationParameter = "Move";
    // Names a bool, and with "Trigger" added also the trigger that starts the jump.
    std::string jumpAniParameter = "Jump";
    // Used just as the stem of a trigger name, "FallTrigger" by default.
    std::string fallAniParameter = "Fall";
    std::string lockOnSideAniParameter = "SideStep";
    std::string lockOnForwardAniParameter = "ForwardStep";
    // Same default names as the lock-on pair, so Animate must zero one pair before it writes the
    // other.
    std::string crossHairSideAniParameter = "SideStep";
    std::string crossHairForwardAniParameter = "ForwardStep";

    // Run-time state.
    float inputX = 0.0f;
    float inputZ = 0.0f;
    float timeMovementLastDisabled = 0.0f;
    float moveForceAdjustment = 0.0f;
    // Square of the input speed, hence never negative; it is both the walk amount for the animator
    // and the threshold value for turning.
    float inputForce = 0.0f;
    float speedForce = 0.0f;
    // True in a jump and also in a fall from more than 2 units up.
    bool isJumping = false;
    float lastJumpTime = 0.0f;
    float lastLandTime = 0.0f;
    // Horizontal velocity from the axes; its y is filled with the vertical speed just before
    // moving.
    engine::Vector3 moveDirection{0.0f};
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::CharacterController> charController;
    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::Animator> Ani;
    bool tempLocked = false;
    engine::Ref<QOR_StateManager> QOREventsSM;
    engine::Ref<QOR_Controller> QOREventsCont;
    // May be null, in which case the mover counts as grounded and skips hand IK.
    std::shared_ptr<QOR_IEntity> QOREntity;

    // The strings are the keys scene data uses, such as "allowJumping", so renaming one breaks
    // data that sets it.
    template <class F> void Fields(F& f) {
        f("allowMovement", allowMovement);
        f("enableMovementDelay", enableMovementDelay);
        f("disableMovementDelay", disableMovementDelay);
        f("QORIntegration", QORIntegration);
        f("FPSMode", FPSMode);
        f("moveForce", moveForce);
        f("moveButton", moveButton);
        f("sprintForce", sprintForce);
        f("sprintButton", sprintButton);
        f("QORLockOnIntegration", QORLockOnIntegration);
        f("lockOnTarget", lockOnTarget);
        f("lockOnMoveForce", lockOnMoveForce);
        f("useLockOnMovement", useLockOnMovement);
        f("tempLockOffButton", tempLockOffButton);
        f("tempLockOffKey", tempLockOffKey);
        f("tempLockOffDuration", tempLockOffDuration);
        f("crosshairMode", crosshairMode);
        f("useCrosshairMovement", useCrosshairMovement);
        f("tempCrossOffButton", tempCrossOffButton);
        f("tempCrossOffDuration", tempCrossOffDuration);
        f("allowJumping", allowJumping);
        f("jumpButton", jumpButton);
        f("jumpForce", jumpForce);
        f("allowGravity", allowGravity);
        f("allowRotation", allowRotation);
        f("rotationToggleWithMovement", rotationToggleWithMovement);
        f("rotationSpeed", rotationSpeed);
        f("rotationDrag", rotationDrag);
        f("rotationStopMovementLeeway", rotationStopMovementLeeway);
        f("rootMotionMode", rootMotionMode);
        f("animationParameter", animationParameter);
        f("jumpAniParameter", jumpAniParameter);
        f("fallAniParameter", fallAniParameter);
        f("lockOnSideAniParameter", lockOnSideAniParameter);
        f("lockOnForwardAniParameter", lockOnForwardAniParameter);
        f("crossHairSideAniParameter", crossHairSideAniParameter);
        f("crossHairForwardAniParameter", crossHairForwardAniParameter);
    }
    template <class M> static void Methods(M& m) {
        m("EnableMovement", &QOR_MovementController::EnableMovement);
        m("DisableMovement", &QOR_MovementController::DisableMovement);
        m("EnableGravity", &QOR_MovementController::EnableGravity);
        m("DisableGravity", &QOR_MovementController::DisableGravity);
        m("AdjustMoveForce", &QOR_MovementController::AdjustMoveForce);
    }

    void EnableMovement();
    void DisableMovement();
    void EnableGravity() { ToggleGravity(true); }
    void DisableGravity() { ToggleGravity(false); }
    // Ignores the mover's own object; none clears the lock.
    void LockOnTarget(engine::GameObject* Target);
    // Adjustments add up: 2 followed by -2 restores the normal speed.
    void AdjustMoveForce(float SpeedAdjustment) { moveForceAdjustment += SpeedAdjustment; }

    // Recomputed and stored at each reading: gravity in the air, the jump's lift on the ground.
    float VerticalVelocity();
    bool IsGrounded();
    // Takes a velocity per second and scales it by the frame time itself.
    void Move(engine::Vector3 Motion);
    void Rotate(engine::Vector3 Direction, float RotationSpeed, float InputForce);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ToggleMovement(bool AllowMovement, float Delay);
    void ApplyMovementToggle(bool AllowMovement);
    void ToggleGravity(bool Enabled);
    void Subscribe();
    void Unsubscribe();
    void HandleJump();
    void CalculateMoveDirection();
    void TurnAndMove();
    void Face();
    void Animate();
    void AnimateSteps(const std::string& Side, const std::string& Forward);
    void ZeroPair(const std::string& Side, const std::string& Forward);
    void SetFloat(const std::string& Parameter, float Value);
    bool CrosshairHeld() const;
    bool InTheAir() const;
    engine::Routine TempLockOffCheck();

    // Carries the fall speed from one frame to the next.
    float _verticalVelocity = 0.0f;
};

}  // namespace QORToolkit
