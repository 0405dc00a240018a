/*
 * Declares the abstract base of free flight: tunable fields that component data fills by name, the
 * live flight state, and virtual steps that the layers extend. Camera choice, sprinting and the
 * weapon test are pure virtual, so a concrete layer has to supply them. The layers steer through
 * shared state: they change the motor's isSprinting flag and multiSprintCount, then call
 * UpdateCapsuleShape and raise the sprint events. EnterActionState returns nothing and may leave
 * the hero on the ground, so callers look at isOnAction afterwards.
 */
#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_event.h"
#include "movement/eph_types.h"
#include "movement/tq_free_flying_speed.h"
#include "platform/third_person/input_binding.h"
#include "platform/third_person/ragdoll_controller.h"

namespace com::quillon::games {

// Forward declarations are enough for the pointers and Refs below. Code that calls through cc() or
// input() must include the full headers itself.
class tqThirdPersonController;
class tqThirdPersonInput;

// Switching off at a low height goes from Flying straight to None, as does running out of stamina.
// Switching off high up passes through HardLanding first and reaches None after the impact.
enum class FreeFlyingState { None, Flying, HardLanding };
enum class FlyingIdleType { HandsOnWaist, CrossArms, HasWeapon };

// Free flight: take off from the ground or the air, fly where the camera looks or strafe,
// rise and sink, sprint with boosts and banking, dodge, roll, crash into walls, and end in
// the air or by slamming down from height. The concrete layers own the camera states, the
// sprint and the weapons.
class tqFreeFlying : public engine::Behaviour {
public:
    using Binding = third_person::InputBinding;
    // Several defaults share a key: Space enters, exits and rises, while LeftControl serves as the
    // sub input, the sink input and the immediate sprint input. Rebinding one of them leaves the
    // others on the old key.
    Binding enterFlyingInput{"Space"};
    Binding exitFlyingInput{"Space"};
    Binding flyingSubInput{"LeftControl"};
    Binding straightUpInput{"Space"};
    Binding straightDownInput{"LeftControl"};
    Binding strafeInput{"Tab", "RightStickClick"};
    Binding immediateSprintInput{"LeftControl"};
    Binding sprintInput{"LeftShift"};
    Binding slowInput{"LeftAlt"};
    Binding escapeInput{"Q"};
    Binding sprintRollLeftInput{"A"};
    Binding sprintRollRightInput{"D"};
    Binding sprintRollUpInput{"W"};
    // The layers pick one of these four names in a fixed order: aiming beats strafing, strafing
    // beats sprinting, and the plain state is left for the rest.
    std::string cameraState = "FreeFlying";
    std::string strafeCameraState = "FreeFlyingStrafing";
    std::string sprintCameraState = "FreeFlyingSprint";
    std::string aimingCameraState = "FreeFlyingAiming";
    engine::LayerMask moveStopLayerMask{1};
    float maxMoveStopCheckDistance = 1.5f;
    float moveStopWeight = 0.0f;
    // The lower bound of 0.15 separates the two kinds of take-off: a hero 0.1 above the ground
    // starts with the ground event, one at 0.2 with the air event.
    FloatMinMax groundDistance{0.15f, 100.0f};
    bool autoDrawHideWeapon = true;
    engine::Vector3 capsuleColliderCenterOnSprint{0.0f, 1.1f, 0.0f};
    float flyJumpUpVelocity = 30.0f;
    bool autoCancelFlying = false;
    engine::LayerMask obstacleLayerMask{1};
    // Switching off from 12 starts the slam, while switching off from 5 ends the flight at once.
    float minHardLandingGroundDistance = 10.0f;
    float hardLandingForce = 150.0f;
    float stamina = 2.0f;
    float sprintStamina = 0.0f;
    // Having exactly the cost is enough: with 10 stamina the dodge happens and leaves 0, with 8 it
    // is refused and nothing is spent.
    float escapeStamina = 10.0f;
    float sprintRollStamina = 10.0f;
    float staminaRecoveryDelay = 2.5f;
    bool useFlyingEscapeRootMotion = true;
    float flyingEscapeSpeedMultiplier = 2.0f;
    bool useFlyingSprintRollRootMotion = true;
    float flyingSprintRollSpeedMultiplier = 2.0f;
    float stopMoveSpeed = 18.0f;
    // The four profiles are filled by position: movementSmooth, moveSpeed, rotationSpeed,
    // rollingSensitivity. So freeSpeed moves at 6 and turns at 3, while both strafe profiles turn
    // at 15.
    tqFreeFlyingSpeed freeSpeed{10.0f, 6.0f, 3.0f, 4.0f};
    tqFreeFlyingSpeed freeSprintSpeed{15.0f, 10.0f, 4.0f, 50.0f};
    tqFreeFlyingSpeed strafeSpeed{10.0f, 5.0f, 15.0f, 10.0f};
    tqFreeFlyingSpeed strafeSprintSpeed{15.0f, 8.0f, 15.0f, 30.0f};
    FloatMinMax rotationSpeed{3.0f, 6.0f};
    float slowModeMultiplier = 0.4f;
    // The first number is the limit of boosts, the second the count taken in the running sprint.
    // With a limit of 0 a second press ends a continuous sprint instead of boosting it.
    IntOrigin multiSprintCount{3, 0};
    // Works together with the boost count: two boosts on the free sprint moveSpeed of 10 give 10 *
    // 2 * 1.2 = 24.
    float multiSprintSpeedMultiplier = 1.2f;
    float resetRollingSpeed = 2.0f;
    float rollingSpeed = 5.0f;
    float rollingThreshold = 0.15f;
    FloatOrigin rolling{45.0f, 0.0f};
    FloatOrigin randomIdleTime{5.0f, 0.0f};
    FlyingIdleType flyingIdle = FlyingIdleType::HandsOnWaist;
    bool noDamageOnAction = false;
    bool noRagdollOnAction = false;
    bool noDamageOnEscape = true;
    bool noRagdolOnEscape = true;
    bool noDamageOnSprintRoll = true;
    bool noRagdollOnSprintRoll = true;
    bool activeRagdollOnSprintCrash = true;
    // The limits for a sprint crash. The current parts of this and crashAngle hold the measured
    // impact afterwards, for example about 5 and 90 for a head-on hit.
    FloatOrigin crashVelocity{3.0f, 0.0f};
    FloatMinMax crashAngle{40.0f, 90.0f};
    engine::Ref<engine::GameObject> airTrailsObj;
    engine::Ref<engine::GameObject> landingStartEffect;
    engine::Ref<engine::GameObject> craterEffect;
    bool allowFromGrapplingRope = true;
    bool debugMode = false;

    engine::SceneEvent<> OnStartActionOnGround;
    engine::SceneEvent<> OnStartActionOnAir;
    engine::SceneEvent<> OnFinishAction;
    // Raised for the start of a sprint and again for each further boost, so three boosts raise it
    // three times. A sprint that stops past its last boost raises no OnFinishSprinting, so
    // listeners must not count on the two events coming in pairs.
    engine::SceneEvent<> OnStartSprinting;
    engine::SceneEvent<> OnFinishSprinting;
    engine::SceneEvent<> OnStartLanding;
    engine::SceneEvent<> OnFinishLanding;
    engine::SceneEvent<> OnStartEscape;
    engine::SceneEvent<> OnFinshEscape;
    engine::SceneEvent<> OnStartSprintRoll;
    engine::SceneEvent<> OnFinshSprintRoll;

    template <class F> void Fields(F& f);

    // Makes these methods callable by name. A pointer to a virtual member still dispatches to the
    // override, so "ExitActionState" on a shooter also runs the shooter's own exit step.
    template <class M> static void Methods(M& m) {
        m("SetSlowMode", &tqFreeFlying::SetSlowMode);
        m("BeginSprint", &tqFreeFlying::BeginSprint);
        m("ExitActionState", &tqFreeFlying::ExitActionState);
    }

    bool isAvailable = false;
    // Tells whether a flight is running. It is the way to find out if EnterActionState succeeded,
    // and the layers test it before they add their own take-off steps.
    bool isOnAction = false;
    // Writing this field directly bypasses the virtual FlyingState setter and whatever an override
    // adds to it.
    FreeFlyingState flyingState = FreeFlyingState::None;
    float inputSqrt = 0.0f;
    float inputSmoothSqrt = 0.0f;
    float upDownInput = 0.0f;
    float upDownInputSmooth = 0.0f;
    float upDownInputSmoothAbs = 0.0f;
    float currentMoveSpeed = 0.0f;
    engine::Vector3 targetDirection{0.0f, 0.0f, 1.0f};
    engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float horizontalDelta = 0.0f;
    float verticalDelta = 0.0f;
    bool lockInput = false;
    bool lockMovement = false;
    bool lockRotation = false;
    bool isSlowMode = false;
    bool isFlyingEscape = false;
    bool isFlyingSprintRoll = false;
    engine::Vector3 flyingEscapeDirection{0.0f};

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The layers read this right after the base FindComponents and skip their weapon lookups when
    // it is false, so it has to be settled by then.
    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual FreeFlyingState FlyingState() const { return flyingState; }
    virtual void FlyingState(FreeFlyingState value);
    virtual bool FlyingCondition();
    virtual void CheckChainedAction();
    virtual bool HardLandingCondition();
    virtual void ToggleFlyingInput();
    virtual void UpdateCameraState() = 0;
    virtual void StrafeInput();
    virtual bool ImmediateSprintFlyingStartCondition();
    virtual bool ImmediateSprintToggleInput();
    virtual void SprintInput();
    // In a continuous sprint, each call with true while allowed counts as a new press. With the
    // default limit of 3, four such calls in a row start the sprint, boost it twice and stop it,
    // so pass true for a press and not for a held key.
    virtual void Sprint(bool hasSprintInput) = 0;
    virtual void SetSlowMode(bool activate) { isSlowMode = activate; }
    virtual void EscapeInput();
    virtual void SprintRollInput();
    virtual void MoveInput();
    virtual void UpdateAnimator(engine::Vector3 direction);
    virtual void BeginSprint();
    // Returns true only if this call began the sprint. An override should add its own start
    // effects after that answer.
    virtual bool StartSprintImmediately() = 0;
    // May be called with no sprint running: the basic layer then just clears the boost count and
    // raises no event.
    virtual void FinishSprint() = 0;
    virtual void UpdateFlyingSpeed();
    virtual void ResetPose(bool immediate);
    virtual void UpdateRotation();
    virtual void UpdateMovement();
    virtual void UpdateHardLanding();
    virtual void UpdateEscapeMovement();
    virtual void UpdateSprintRollMovement();
    virtual bool StaminaConsumption();
    virtual bool HasWeapon() = 0;
    virtual void TriggerRandomIdle();
    // Overrides call the base first and then test isOnAction, because the base can decline the
    // take-off.
    virtual void EnterActionState(bool fromGround);
    virtual void EnterHardLandingState();
    virtual void ExitActionState();

    FlyingIdleType FlyingIdle() const { return flyingIdle; }
    void FlyingIdle(FlyingIdleType value);
    bool IsOnAction() const { return isOnAction; }
    engine::Vector3 AimDirection() const;
    // The threshold is inclusive here and exclusive in HasUpDownInput: a value of exactly 0.1f
    // counts as input for this one and not for that one.
    bool HasInput() const { return inputSqrt >= 0.1f; }
    bool HasSmoothInput() const;
    bool HasUpDownInput() const { return upDownInput > 0.1f || upDownInput < -0.1f; }
    // Reads the stored absolute value, so upDownInputSmoothAbs must be refreshed whenever
    // upDownInputSmooth changes.
    bool HasUpDownSmoothInput() const { return upDownInputSmoothAbs > 0.1f; }
    // The held key and the SetSlowMode switch are combined, so releasing the key does not end a
    // slow mode that was switched on by call.
    bool HasSlowInput() const { return slowInput.GetButton() || isSlowMode; }
    // The animator's dodge and roll states, with their start and end events on a change.
    bool IsFlyingEscape();
    bool IsFlyingSprintRoll();

protected:
    // The layers dereference this and input() without a null check, so their camera and sprint
    // steps may run only once the components have been found.
    tqThirdPersonController* cc() const;
    tqThirdPersonInput* input() const;
    // The scene start after the first frame; layers take their weapon components after it.
    virtual void FindComponents();
    const tqFreeFlyingSpeed& Profile() const;
    const tqFreeFlyingSpeed& SprintProfile() const;
    // Call it after isSprinting has changed, not before; the layers keep that order at each start
    // and end of a sprint.
    void UpdateCapsuleShape();
    void CrossFade(const std::string& state);
    bool Pressed(const Binding& binding) const;

    float rememberedMoveSpeed_ = 0.0f;
    float rememberedRotationSpeed_ = 0.0f;

private:
    engine::Routine StartRoutine();
    void OnUpdate();
    void OnFixedUpdate();
    void ResetMotorForAction();
    bool CanSpend(float cost) const;
    void SpendOnce(float cost);
    void UpdateAvoidedMove(bool rootMotion, float multiplier);
    bool IsCrash(const engine::Collision& collision);
    // Takes the previous answer by reference along with both events, so one call can notice a
    // change, remember it and raise the matching event.
    bool TagChanged(const char* tag, bool& was, engine::SceneEvent<>& started, engine::SceneEvent<>& finished);

    engine::Ref<tqThirdPersonController> cc_;
    engine::Ref<tqThirdPersonInput> input_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<third_person::RagdollController> ragdoll_;
};


// The strings are the keys used in component data, such as "enterFlyingInput" in the tests' JSON.
// Renaming a member is harmless to that data, but changing a string, even just its spelling, cuts
// off data stored under the old key.
template <class F> void tqFreeFlying::Fields(F& f) {
    f("enterFlyingInput", enterFlyingInput);
    f("exitFlyingInput", exitFlyingInput);
    f("flyingSubInput", flyingSubInput);
    f("straightUpInput", straightUpInput);
    f("straightDownInput", straightDownInput);
    f("strafeInput", strafeInput);
    f("immediateSprintInput", immediateSprintInput);
    f("sprintInput", sprintInput);
    f("slowInput", slowInput);
    f("escapeInput", escapeInput);
    f("sprintRollLeftInput", sprintRollLeftInput);
    f("sprintRollRightInput", sprintRollRightInput);
    f("sprintRollUpInput", sprintRollUpInput);
    f("cameraState", cameraState);
    f("strafeCameraState", strafeCameraState);
    f("sprintCameraState", sprintCameraState);
    f("aimingCameraState", aimingCameraState);
    f("moveStopLayerMask", moveStopLayerMask);
    f("maxMoveStopCheckDistance", maxMoveStopCheckDistance);
    f("moveStopWeight", moveStopWeight);
    f("groundDistance", groundDistance);
    f("autoDrawHideWeapon", autoDrawHideWeapon);
    f("capsuleColliderCenterOnSprint", capsuleColliderCenterOnSprint);
    f("flyJumpUpVelocity", flyJumpUpVelocity);
    f("autoCancelFlying", autoCancelFlying);
    f("obstacleLayerMask", obstacleLayerMask);
    f("minHardLandingGroundDistance", minHardLandingGroundDistance);
    f("hardLandingForce", hardLandingForce);
    f("stamina", stamina);
    f("sprintStamina", sprintStamina);
    f("escapeStamina", escapeStamina);
    f("sprintRollStamina", sprintRollStamina);
    f("staminaRecoveryDelay", staminaRecoveryDelay);
    f("useFlyingEscapeRootMotion", useFlyingEscapeRootMotion);
    f("flyingEscapeSpeedMultiplier", flyingEscapeSpeedMultiplier);
    f("useFlyingSprintRollRootMotion", useFlyingSprintRollRootMotion);
    f("flyingSprintRollSpeedMultiplier", flyingSprintRollSpeedMultiplier);
    f("stopMoveSpeed", stopMoveSpeed);
    f("freeSpeed", freeSpeed);
    f("freeSprintSpeed", freeSprintSpeed);
    f("strafeSpeed", strafeSpeed);
    f("strafeSprintSpeed", strafeSprintSpeed);
    f("rotationSpeed", rotationSpeed);
    f("slowModeMultiplier", slowModeMultiplier);
    f("multiSprintCount", multiSprintCount);
    f("multiSprintSpeedMultiplier", multiSprintSpeedMultiplier);
    f("resetRollingSpeed", resetRollingSpeed);
    f("rollingSpeed", rollingSpeed);
    f("rollingThreshold", rollingThreshold);
    f("rolling", rolling);
    f("randomIdleTime", randomIdleTime);
    f("flyingIdle", flyingIdle);
    f("noDamageOnAction", noDamageOnAction);
    f("noRagdollOnAction", noRagdollOnAction);
    f("noDamageOnEscape", noDamageOnEscape);
    f("noRagdolOnEscape", noRagdolOnEscape);
    f("noDamageOnSprintRoll", noDamageOnSprintRoll);
    f("noRagdollOnSprintRoll", noRagdollOnSprintRoll);
    f("activeRagdollOnSprintCrash", activeRagdollOnSprintCrash);
    f("crashVelocity", crashVelocity);
    f("crashAngle", crashAngle);
    f("airTrailsObj", airTrailsObj);
    f("landingStartEffect", landingStartEffect);
    f("craterEffect", craterEffect);
    f("allowFromGrapplingRope", allowFromGrapplingRope);
    f("debugMode", debugMode);
    f("OnStartActionOnGround", OnStartActionOnGround);
    f("OnStartActionOnAir", OnStartActionOnAir);
    f("OnFinishAction", OnFinishAction);
    f("OnStartSprinting", OnStartSprinting);
    f("OnFinishSprinting", OnFinishSprinting);
    f("OnStartLanding", OnStartLanding);
    f("OnFinishLanding", OnFinishLanding);
    f("OnStartEscape", OnStartEscape);
    f("OnFinshEscape", OnFinshEscape);
    f("OnStartSprintRoll", OnStartSprintRoll);
    f("OnFinshSprintRoll", OnFinshSprintRoll);
}

}  // namespace com::quillon::games

// Names are matched to enumerators by position, so a new enumerator needs its name at the same
// place. The macro stands outside the namespace and therefore takes the fully qualified type.
ENGINE_ENUM_NAMES(com::quillon::games::FreeFlyingState, "None", "Flying", "HardLanding");
ENGINE_ENUM_NAMES(com::quillon::games::FlyingIdleType, "HandsOnWaist", "CrossArms", "HasWeapon");
