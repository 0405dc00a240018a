#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "platform/third_person/character.h"
#include "platform/third_person/movement_speed.h"

namespace third_person {

enum class LocomotionType { FreeWithStrafe, OnlyStrafe, OnlyFree };

// Moves a character's rigid body with its upright capsule: ground detection, slopes and
// steps, jumping and air control, sprint, roll and crouch, stamina, fall damage and the
// locks that scripted actions set. The transform's position is the character's feet.
class ThirdPersonMotor : public Character {
public:
    // Locomotion.
    bool useRootMotion = false;
    LocomotionType locomotionType = LocomotionType::FreeWithStrafe;
    MovementSpeed freeSpeed;
    MovementSpeed strafeSpeed{.movementSmooth = 6.0f,
                              .animationSmooth = 0.2f,
                              .rotationSpeed = 16.0f,
                              .walkByDefault = false,
                              .rotateWithCamera = true,
                              .walkSpeed = 2.0f,
                              .runningSpeed = 3.0f,
                              .sprintSpeed = 4.0f};
    // Sprint toggles on a press and lasts while the character moves; else it lasts while held.
    bool useContinuousSprint = true;
    // Sprinting leaves strafing: the character turns toward where it runs.
    bool sprintOnlyFree = true;

    // Stamina.
    float maxStamina = 200.0f;
    float staminaRecovery = 20.0f;  // per second
    float staminaRecoveryDelay = 1.0f;
    float sprintStamina = 30.0f;  // per second
    float jumpStamina = 30.0f;
    float rollStamina = 25.0f;

    // Jump and air.
    bool jumpAndRotate = true;
    float jumpTimer = 0.3f;
    float jumpHeight = 4.0f;
    // A jump from standing still leaves the ground this long after the press.
    float jumpStandingDelay = 0.25f;
    float airSpeed = 5.0f;
    float airSmooth = 6.0f;
    float extraGravity = -10.0f;
    float limitFallVelocity = -15.0f;

    // Roll.
    float rollSpeed = 5.0f;
    bool noDamageWhileRolling = true;
    bool noActiveRagdollWhileRolling = true;

    // Ground.
    engine::LayerMask groundLayer{1};
    float groundMinDistance = 0.25f;
    float groundMaxDistance = 0.5f;
    float groundDetectionDistance = 10.0f;
    float slopeLimit = 45.0f;
    float stepOffsetMaxHeight = 0.5f;
    float stepOffsetDistance = 0.1f;

    // Falls from above `fallMinHeight` metres at a vertical speed at or below
    // `fallMinVerticalVelocity` cost `fallDamage` per metre above the height.
    float fallMinHeight = 6.0f;
    float fallMinVerticalVelocity = -10.0f;
    float fallDamage = 10.0f;

    // Crouch.
    float crouchHeightFactor = 0.6f;
    engine::LayerMask autoCrouchLayer{1};
    float headDetect = 1.4f;

    bool debugWindow = false;

    template <class F> void Fields(F& f) {
        Character::Fields(f);
        f("useRootMotion", useRootMotion);
        f("locomotionType", locomotionType);
        f("freeSpeed", freeSpeed);
        f("strafeSpeed", strafeSpeed);
        f("useContinuousSprint", useContinuousSprint);
        f("sprintOnlyFree", sprintOnlyFree);
        f("maxStamina", maxStamina);
        f("staminaRecovery", staminaRecovery);
        f("staminaRecoveryDelay", staminaRecoveryDelay);
        f("sprintStamina", sprintStamina);
        f("jumpStamina", jumpStamina);
        f("rollStamina", rollStamina);
        f("jumpAndRotate", jumpAndRotate);
        f("jumpTimer", jumpTimer);
        f("jumpHeight", jumpHeight);
        f("jumpStandingDelay", jumpStandingDelay);
        f("airSpeed", airSpeed);
        f("airSmooth", airSmooth);
        f("extraGravity", extraGravity);
        f("limitFallVelocity", limitFallVelocity);
        f("rollSpeed", rollSpeed);
        f("noDamageWhileRolling", noDamageWhileRolling);
        f("noActiveRagdollWhileRolling", noActiveRagdollWhileRolling);
        f("groundLayer", groundLayer);
        f("groundMinDistance", groundMinDistance);
        f("groundMaxDistance", groundMaxDistance);
        f("groundDetectionDistance", groundDetectionDistance);
        f("slopeLimit", slopeLimit);
        f("stepOffsetMaxHeight", stepOffsetMaxHeight);
        f("stepOffsetDistance", stepOffsetDistance);
        f("fallMinHeight", fallMinHeight);
        f("fallMinVerticalVelocity", fallMinVerticalVelocity);
        f("fallDamage", fallDamage);
        f("crouchHeightFactor", crouchHeightFactor);
        f("autoCrouchLayer", autoCrouchLayer);
        f("headDetect", headDetect);
        f("debugWindow", debugWindow);
    }

    // State the actions read and write.
    engine::Vector3 input{0.0f};
    engine::Vector3 inputSmooth{0.0f};
    float inputMagnitude = 0.0f;
    float verticalSpeed = 0.0f;
    float horizontalSpeed = 0.0f;
    float moveSpeed = 0.0f;
    engine::Vector3 moveDirection{0.0f};
    bool isGrounded = true;
    bool disableCheckGround = false;
    bool isSprinting = false;
    bool isRolling = false;
    bool isJumping = false;
    bool isSliding = false;
    bool isCrouching = false;
    bool isStrafing = false;
    bool autoCrouch = false;
    // A scripted action owns the character: no locomotion, no turning.
    bool customAction = false;
    bool lockMovement = false;
    bool lockRotation = false;
    bool lockSetMoveSpeed = false;
    bool lockAnimMovement = false;
    bool lockAnimRotation = false;
    bool disableAnimations = false;
    float groundDistance = 0.0f;
    float verticalVelocity = 0.0f;
    float heightReached = 0.0f;
    float currentStamina = 200.0f;
    float currentStaminaRecoveryDelay = 0.0f;
    float colliderRadiusDefault = 0.0f;
    float colliderHeightDefault = 0.0f;
    engine::Vector3 colliderCenterDefault{0.0f};
    // What the character faces while strafing (the camera, once the input has found it).
    engine::Ref<engine::Transform> rotateTarget;

    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    engine::CapsuleCollider* capsuleCollider() const { return capsule_.get(); }
    engine::Vector3 groundNormal() const { return groundNormal_; }

    void Init() override;
    void TakeDamage(Damage damage) override;

    // One physics step of the motor: ground, capsule, jump, air control and stamina.
    virtual void UpdateMotor();
    virtual void CheckGround();
    virtual void CheckGroundDistance();
    virtual void ControlCapsuleHeight();
    virtual void AirControl();
    virtual void ControlJumpBehaviour();
    // Applies the fall damage of a landing.
    virtual void CheckFallDamage();
    virtual void CheckStamina();
    virtual void StaminaRecovery();
    // Whether the roll now under way spares the character the hit, and its ragdoll.
    virtual bool IgnoreDamageRolling() const;
    virtual bool IgnoreDamageActiveRagdollRolling() const;
    // Head room to stand up from crouching.
    virtual bool CanExitCrouch();
    virtual std::string DebugInfo(const std::string& additionalText = "");

    // Takes `amount` of stamina; `accumulative` spends it per second of this step.
    void ReduceStamina(float amount, bool accumulative);
    // Degrees between the ground under the character and the horizontal.
    float GroundAngle() const;
    // Nothing blocks a forward jump at chest height.
    bool JumpFwdCondition() const;
    void SetCrouching(bool value);
    // Any animator layer is in (or entering) a state with this tag.
    bool IsAnimatorTag(const std::string& tag) const;

    // Moves along the ground toward `direction` (at most unit length) at the move speed.
    virtual void MoveCharacter(engine::Vector3 direction);
    void SetControllerMoveSpeed(const MovementSpeed& speed);
    // The input in the reference's frame (the camera), or in world axes without one.
    void UpdateMoveDirection(const engine::Transform* reference);
    void RotateToDirection(const engine::Vector3& direction);
    void RotateToDirection(engine::Vector3 direction, float rotationSpeed);
    const MovementSpeed& currentSpeed() const {
        return isStrafing && !(isSprinting && sprintOnlyFree) ? strafeSpeed : freeSpeed;
    }

protected:
    // Logs a refused value once until it becomes finite again.
    bool Refuse(bool finite, bool& reported, const char* what);
    // The ground ahead of a move: a step to climb, a slope too steep to walk, or neither.
    void StepAndSlope(const engine::Vector3& direction, engine::Vector3& velocity, bool& stepping);

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    engine::Vector3 groundNormal_{0.0f, 1.0f, 0.0f};
    bool groundFound_ = false;
    bool capsuleLow_ = false;
    float jumpCounter_ = 0.0f;
    float jumpDelay_ = 0.0f;
    bool badInputReported_ = false;
    bool badSpeedReported_ = false;
    bool badVelocityReported_ = false;
};

}  // namespace third_person

ENGINE_ENUM_NAMES(third_person::LocomotionType, "FreeWithStrafe", "OnlyStrafe", "OnlyFree");
