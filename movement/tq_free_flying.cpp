/*
 * Flies the hero by taking over the third-person motor and driving its rigidbody directly. The
 * input component's update event turns keys, stamina and camera into shared fields such as
 * targetDirection and currentMoveSpeed, and its fixed-update event turns those into rotation and
 * velocity. EnterActionState locks the motor and ExitActionState releases it, whether the flight
 * ends by key, exhaustion, landing or crash. A hard landing is a stage in between: the flight
 * still counts as on action while gravity pulls the hero down. Escapes and sprint rolls are
 * recognised by animator tags and replace the usual movement while they play.
 */
#include "movement/tq_free_flying.h"

#include <cmath>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collision.h"
#include "engine/random.h"
#include "engine/schedule/time.h"
#include "movement/eph_raycast.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_third_person_camera.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {

using engine::Mathf;
using engine::Quat;
using engine::Quaternion;
using engine::Time;
using engine::Vec;
using engine::Vector3;

ENGINE_COMPONENT(tqFreeFlying);

namespace {

constexpr float kCrossFade = 0.25f;

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

Vector3 NormalizedOrZero(const Vector3& v) {
    // The limit is on the squared length, so vectors shorter than 0.00001 become zero instead of
    // being divided by almost nothing. Callers test for that zero to skip a turn.
    return Vec::SqrMagnitude(v) < 1e-10f ? Vector3(0.0f) : Vec::Normalize(v);
}

const char* IdleState(FlyingIdleType idle) {
    switch (idle) {
        case FlyingIdleType::CrossArms: return "FlyingIdle_CrossArms";
        case FlyingIdleType::HasWeapon: return "FlyingIdle_HasWeapon";
        case FlyingIdleType::HandsOnWaist: break;
    }
    // Reached for HandsOnWaist and also for a number outside the enum, so there is a valid state
    // name in each case.
    return "FlyingIdle_HandsOnWaist";
}

}  // namespace

tqThirdPersonController* tqFreeFlying::cc() const { return cc_.get(); }

tqThirdPersonInput* tqFreeFlying::input() const { return input_.get(); }

void tqFreeFlying::Start() { StartCoroutine(StartRoutine()); }

engine::Routine tqFreeFlying::StartRoutine() {
    // Waiting for the end of the frame lets components that start in the same frame set themselves
    // up before their speeds are remembered.
    co_await engine::WaitForEndOfFrame{};
    FindComponents();
}

void tqFreeFlying::FindComponents() {
    input_ = GetComponent<tqThirdPersonInput>();
    cc_ = GetComponent<tqThirdPersonController>();
    rigidbody_ = GetComponent<engine::Rigidbody>();
    // All three are used without further null checks during flight, so if one is missing the
    // component switches itself off and subscribes to nothing.
    if (!input_ || !cc_ || !rigidbody_) {
        IsAvailable(false);
        enabled = false;
        return;
    }
    ragdoll_ = GetComponent<third_person::RagdollController>();
    // ExitActionState writes these two values back. They are taken once here, not at each
    // take-off.
    rememberedMoveSpeed_ = cc_->moveSpeed;
    rememberedRotationSpeed_ = cc_->freeSpeed.rotationSpeed;
    // Dropping old subscriptions first keeps a repeated call from running each update twice.
    input_->onUpdate.UnsubscribeOwner(this);
    input_->onFixedUpdate.UnsubscribeOwner(this);
    input_->onUpdate.Subscribe([this] { OnUpdate(); }, this);
    input_->onFixedUpdate.Subscribe([this] { OnFixedUpdate(); }, this);
    if (airTrailsObj) airTrailsObj->SetActive(false);
    IsAvailable(true);
}

void tqFreeFlying::FlyingState(FreeFlyingState value) {
    // The animator is told of changes only; setting the current state again does nothing.
    if (value == flyingState) return;
    flyingState = value;
    if (engine::Animator* animator = cc_ ? cc_->animator() : nullptr)
        animator->SetInteger("FlyingState", static_cast<int>(value));
}

void tqFreeFlying::FlyingIdle(FlyingIdleType value) {
    // Picking the idle that already plays returns here, so its animation is not restarted by a new
    // cross-fade.
    if (value == flyingIdle) return;
    flyingIdle = value;
    engine::Animator* animator = cc_ ? cc_->animator() : nullptr;
    if (!animator) return;
    animator->SetInteger("IdleRandom", static_cast<int>(value));
    animator->CrossFadeInFixedTime(IdleState(value), kCrossFade);
}

Vector3 tqFreeFlying::AimDirection() const {
    const tqThirdPersonCamera* camera = tqThirdPersonCamera::Instance();
    return camera ? camera->transform()->forward() : transform()->forward();
}

bool tqFreeFlying::HasSmoothInput() const { return (cc_ && cc_->isStrafing ? inputSqrt : inputSmoothSqrt) >= 0.1f; }

// Detects the edges of an animator tag: `was` keeps the last answer, so each event fires once per
// change however often the state is asked for. Asking is therefore not a pure read, as it can
// reset the capsule and call listeners.
bool tqFreeFlying::TagChanged(const char* tag, bool& was, engine::SceneEvent<>& started,
                              engine::SceneEvent<>& finished) {
    const bool now = cc_ && cc_->IsAnimatorTag(tag);
    if (now == was) return now;
    was = now;
    if (now) {
        started.Invoke();
    } else {
        // The capsule is put right before the event, so listeners of the finish already see the
        // normal shape.
        cc_->ResetCapsule();
        UpdateCapsuleShape();
        finished.Invoke();
    }
    return now;
}

bool tqFreeFlying::IsFlyingEscape() {
    return TagChanged("IsFlyingEscape", isFlyingEscape, OnStartEscape, OnFinshEscape);
}

bool tqFreeFlying::IsFlyingSprintRoll() {
    return TagChanged("IsFlyingSprintRoll", isFlyingSprintRoll, OnStartSprintRoll, OnFinshSprintRoll);
}

bool tqFreeFlying::Pressed(const Binding& binding) const {
    // When a sub-input is in use, the key counts only while that one is held; otherwise the key is
    // enough.
    return binding.GetButtonDown() && (!flyingSubInput.inUse() || flyingSubInput.GetButton());
}

const tqFreeFlyingSpeed& tqFreeFlying::Profile() const { return cc_->isStrafing ? strafeSpeed : freeSpeed; }

const tqFreeFlyingSpeed& tqFreeFlying::SprintProfile() const {
    return cc_->isStrafing ? strafeSprintSpeed : freeSprintSpeed;
}

void tqFreeFlying::CrossFade(const std::string& state) {
    if (engine::Animator* animator = cc_->animator()) animator->CrossFadeInFixedTime(state, kCrossFade);
}

void tqFreeFlying::OnUpdate() {
    if (!IsAvailable() || lockInput || Time::timeScale == 0.0f) return;
    // Runs first and ends the frame when it fires, so one press cannot also toggle the flight or
    // reach SprintInput.
    if (ImmediateSprintToggleInput()) return;
    ToggleFlyingInput();
    if (!isOnAction) return;
    UpdateCameraState();
    // A failed condition short-circuits the stamina cost, so nothing is spent in the frame that
    // ends the flight for that reason.
    if (!FlyingCondition() || !StaminaConsumption()) {
        // Death and exhaustion end the flight where the hero is, without a hard landing.
        ExitActionState();
        return;
    }
    TriggerRandomIdle();
    // MoveInput has to precede the escape, which picks its side from the input stored there.
    // SprintInput comes before the escape and the roll because both look at the sprint flag.
    MoveInput();
    StrafeInput();
    SprintInput();
    EscapeInput();
    SprintRollInput();
}

void tqFreeFlying::OnFixedUpdate() {
    if (!IsAvailable() || !isOnAction) return;
    // These checks also fire the start and finish events, so the order matters: while an escape
    // plays, the roll's tag is not asked for here.
    if (IsFlyingEscape()) {
        UpdateEscapeMovement();
    } else if (IsFlyingSprintRoll()) {
        UpdateSprintRollMovement();
    } else {
        UpdateRotation();
        UpdateMovement();
        // During a hard landing the two calls above return at their locks, which leaves the
        // falling body to gravity and to this call.
        UpdateHardLanding();
    }
}

void tqFreeFlying::ToggleFlyingInput() {
    if (!isOnAction && Pressed(enterFlyingInput)) {
        // At or below the lower ground distance it counts as a start from the ground, which adds
        // the upward push.
        EnterActionState(cc_->groundDistance <= groundDistance.min);
        return;
    }
    if (!isOnAction || !Pressed(exitFlyingInput)) return;
    if (HardLandingCondition()) {
        EnterHardLandingState();
    } else {
        ExitActionState();
    }
}

bool tqFreeFlying::HardLandingCondition() {
    // Both limits must hold, so a low hard-landing setting still does not trigger a slam for a
    // hero already at ground level.
    return cc_->groundDistance > cc_->groundMinDistance && cc_->groundDistance >= minHardLandingGroundDistance;
}

// Used both to allow a start and to keep the flight going, so stamina below the running cost,
// death or swimming blocks the one and ends the other. The rope does so only if chaining from it
// is not allowed.
bool tqFreeFlying::FlyingCondition() {
    if (cc_->currentHealth <= 0.0f || cc_->currentStamina < stamina) return false;
    if (cc_->IsGrapplingRopeOnAction() && !allowFromGrapplingRope) return false;
    return !cc_->IsVSwimmingOnAction();
}

bool tqFreeFlying::ImmediateSprintFlyingStartCondition() {
    if (cc_->customAction) return false;
    if (cc_->IsGrapplingRopeOnAction() && !allowFromGrapplingRope) return false;
    return !cc_->IsVSwimmingOnAction();
}

void tqFreeFlying::CheckChainedAction() {
    if (cc_->IsGrapplingRopeOnAction() && allowFromGrapplingRope) cc_->ephGrapplingRope->Interrupt();
}

bool tqFreeFlying::ImmediateSprintToggleInput() {
    // With a sub-input, sprint plus the held sub-input starts the sprint; without one, a key of
    // its own does. In flight the same press finishes the sprint instead.
    const bool fired = flyingSubInput.inUse() ? sprintInput.GetButtonDown() && flyingSubInput.GetButton()
                                              : immediateSprintInput.GetButtonDown();
    if (!fired) return false;
    if (isOnAction) {
        FinishSprint();
        return true;
    }
    // Stamina must cover both costs together: with costs of 10 and 5, 14 is refused and 15 passes.
    if (cc_->currentStamina <= 0.0f || cc_->currentStamina < cc_->sprintStamina + sprintStamina) return false;
    if (cc_->customAction || !ImmediateSprintFlyingStartCondition()) return false;
    // The rope is let go before the sprint starts, so that the two do not drive the body at once.
    CheckChainedAction();
    StartSprintImmediately();
    return true;
}

// Callers set isGrounded first, because its value is copied to the animator here. The input floats
// are zeroed so that no old walking or turning blend carries over.
void tqFreeFlying::ResetMotorForAction() {
    cc_->isJumping = false;
    cc_->isSprinting = false;
    cc_->SetCrouching(false);
    if (engine::Animator* animator = cc_->animator(); animator && animator->runtimeAnimatorController()) {
        animator->SetBool("IsGrounded", cc_->isGrounded);
        for (const char* name : {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput"})
            animator->SetFloat(name, 0.0f);
    }
}

void tqFreeFlying::EnterActionState(bool fromGround) {
    if (isOnAction || !FlyingCondition()) return;
    CheckChainedAction();
    // Marked grounded even in the air; the next call passes this on to the animator.
    cc_->isGrounded = true;
    ResetMotorForAction();
    input_->SetLockBasicInput(true);
    cc_->lockMovement = true;
    cc_->lockRotation = true;
    cc_->disableCheckGround = true;
    cc_->lockSetMoveSpeed = true;
    cc_->verticalVelocity = 0.0f;
    rigidbody_->SetUseGravity(false);
    rigidbody_->SetDrag(1.0f);
    if (engine::CapsuleCollider* capsule = cc_->capsuleCollider()) capsule->SetIsTrigger(false);
    cc_->ResetCapsule();
    cc_->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    ResetPose(true);
    // Has to be set before UpdateCapsuleShape, which otherwise stops at the standing shape.
    isOnAction = true;
    FlyingState(FreeFlyingState::Flying);
    UpdateCapsuleShape();
    CrossFade("Free Flying");
    // A start in the air gets no push. From the ground, the impulse is twice the free speed times
    // one plus flyJumpUpVelocity: a speed of 10 and a value of 0.5 give 2 * 10 * 1.5 = 30.
    if (!fromGround) {
        OnStartActionOnAir.Invoke();
        return;
    }
    // Straight up, whatever way the hero faces.
    rigidbody_->AddForce(Vector3(0.0f, 2.0f * freeSpeed.moveSpeed * (1.0f + flyJumpUpVelocity), 0.0f),
                         engine::ForceMode::Impulse);
    OnStartActionOnGround.Invoke();
}

void tqFreeFlying::EnterHardLandingState() {
    // lockInput makes OnUpdate return early, so the fall costs no stamina and cannot be cancelled
    // by key. The other two locks keep UpdateRotation and UpdateMovement from overwriting the
    // fall. isOnAction stays true, since OnFixedUpdate would otherwise stop calling
    // UpdateHardLanding.
    lockInput = lockMovement = lockRotation = true;
    cc_->isGrounded = false;
    ResetMotorForAction();
    cc_->disableCheckGround = false;
    cc_->lockMovement = false;
    cc_->lockRotation = false;
    rigidbody_->SetUseGravity(true);
    cc_->ResetCapsule();
    ResetPose(true);
    if (landingStartEffect)
        engine::Instantiate(*landingStartEffect, transform()->position(), Quat::identity(), transform());
    FlyingState(FreeFlyingState::HardLanding);
    OnStartLanding.Invoke();
}

void tqFreeFlying::UpdateHardLanding() {
    if (flyingState != FreeFlyingState::HardLanding) return;
    // Added on each physics step on top of gravity; as an acceleration it works the same for a
    // body of any mass.
    rigidbody_->AddForce(Vec::down() * hardLandingForce, engine::ForceMode::Acceleration);
    if (cc_->groundDistance >= 0.25f) return;
    // Raised before the exit, so listeners still find the flight on action and in the HardLanding
    // state.
    OnFinishLanding.Invoke();
    engine::CapsuleCollider* capsule = cc_->capsuleCollider();
    engine::RaycastHit hit;
    FloatMinMax level{0.1f, 0.5f};
    if (craterEffect && capsule &&
        EPHRaycast::CheckGroundLevel(*transform(), *capsule, hit, level, cc_->groundDetectionDistance, 0.0f,
                                     cc_->groundLayer.value, 0.1f, 0.5f, debugMode)) {
        const Vector3 at = transform()->position();
        engine::Instantiate(*craterEffect, Vector3(at.x, level.min, at.z), Quat::identity());
    }
    // Needed whether or not a crater was made, as this is what clears the locks set when the
    // landing began.
    ExitActionState();
}

void tqFreeFlying::ExitActionState() {
    if (!isOnAction) return;
    // Cleared first: a listener that calls this method again returns at once, and
    // UpdateCapsuleShape below leaves the capsule standing.
    isOnAction = false;
    // Must be read before ResetMotorForAction clears the sprint flag, or the finish event would
    // not fire.
    if (cc_->isSprinting) OnFinishSprinting.Invoke();
    cc_->isGrounded = false;
    ResetMotorForAction();
    input_->SetLockBasicInput(false);
    cc_->lockMovement = false;
    cc_->lockRotation = false;
    cc_->moveSpeed = rememberedMoveSpeed_;
    cc_->disableCheckGround = false;
    cc_->lockSetMoveSpeed = false;
    cc_->freeSpeed.rotationSpeed = rememberedRotationSpeed_;
    rigidbody_->SetUseGravity(true);
    rigidbody_->SetDrag(0.0f);
    // The flying speed is dropped, so the hero falls from rest.
    rigidbody_->SetVelocity(Vector3(0.0f));
    rigidbody_->SetAngularVelocity(Vector3(0.0f));
    cc_->ResetCapsule();
    ResetPose(true);
    multiSprintCount.current = 0;
    // After a hard landing lockInput is still set, and without this OnUpdate would return early
    // from then on.
    lockInput = lockMovement = lockRotation = false;
    FlyingState(FreeFlyingState::None);
    UpdateCapsuleShape();
    input_->ResetCameraState();
    // Comes last, so listeners find the motor unlocked and the state back at None.
    OnFinishAction.Invoke();
}

bool tqFreeFlying::StaminaConsumption() {
    const float cost = cc_->isSprinting ? sprintStamina : stamina;
    // A cost of 0 spends nothing and does not renew the recovery delay, but an empty stamina bar
    // still ends the flight.
    if (cost > 0.0f) {
        cc_->ReduceStamina(cost, true);
        cc_->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    }
    return cc_->currentStamina > 0.0f;
}

void tqFreeFlying::MoveInput() {
    const float dt = Time::fixedDeltaTime;
    cc_->input = Vector3(platform::TouchInput::GetAxisRaw(input_->horizontalInput), 0.0f,
                         platform::TouchInput::GetAxisRaw(input_->verticalInput));
    // A value that is not finite must not reach inputSmooth, where each later blend would carry it
    // on.
    if (!std::isfinite(cc_->input.x) || !std::isfinite(cc_->input.z)) cc_->input = Vector3(0.0f);
    // The share of the gap closed per call. A smoothing of 6 with a step of 0.02 gives 0.12, so an
    // input going from 0 to 1 is smoothed to 0.12 and then to 0.2256.
    const float s = Mathf::Clamp01(Profile().movementSmooth * dt);
    cc_->inputSmooth = Vec::Lerp(cc_->inputSmooth, cc_->input, s);
    inputSqrt = Vec::SqrMagnitude(cc_->input);
    inputSmoothSqrt = Vec::SqrMagnitude(cc_->inputSmooth);
    // Up wins when both keys are held.
    upDownInput = straightUpInput.GetButton() ? 1.0f : straightDownInput.GetButton() ? -1.0f : 0.0f;
    upDownInputSmooth = Mathf::Lerp(upDownInputSmooth, upDownInput, s);
    upDownInputSmoothAbs = std::fabs(upDownInputSmooth);
    const Vector3 smooth = cc_->inputSmooth;
    if (cc_->isStrafing) {
        const Vector3 right = transform()->right();
        // The cross product of right and up is the forward axis, so x moves sideways and z
        // forwards, relative to the hero.
        targetDirection = right * smooth.x + Vec::Cross(right, transform()->up()) * smooth.z;
    } else if (cc_->isSprinting) {
        // A sprint follows the camera and ignores the sideways input.
        targetDirection = AimDirection();
    } else if (HasInput()) {
        const tqThirdPersonCamera* camera = tqThirdPersonCamera::Instance();
        const engine::Transform& view = camera ? *camera->transform() : *transform();
        targetDirection = view.right() * smooth.x + Vec::Cross(view.right(), view.up()) * smooth.z;
    } else {
        // Without input the direction swings gradually to the camera's, so a hovering hero turns
        // with the view.
        targetDirection = Vec::Lerp(targetDirection, AimDirection(),
                                    Mathf::Clamp01(freeSpeed.movementSmooth * Time::deltaTime));
    }
    // Only the direction is kept, so a diagonal is no faster than a straight line. Zero remains
    // zero and means no target to UpdateRotation.
    targetDirection = Vec::SqrMagnitude(targetDirection) < 1e-10f ? Vector3(0.0f) : Vec::Normalize(targetDirection);
    UpdateAnimator(targetDirection);
    UpdateFlyingSpeed();
}

void tqFreeFlying::UpdateAnimator(Vector3) {
    if (lockInput) {
        cc_->inputMagnitude = 0.0f;
        return;
    }
    float m = Vec::Magnitude(cc_->inputSmooth);
    // Weak input is lifted to a clear step: 0.3 becomes 0.5, 0.55 stays, 0.7 becomes 1. Sprinting
    // adds 0.5, which makes 1.5 at most.
    if (m > 0.1f && m < 0.5f) m = 0.5f;
    if (m > 0.6f) m = 1.0f;
    if (cc_->isSprinting) m += 0.5f;
    cc_->inputMagnitude = Mathf::Clamp(m, 0.0f, cc_->isSprinting ? 1.5f : 1.0f);
    engine::Animator* animator = cc_->animator();
    if (!animator || !animator->runtimeAnimatorController()) return;
    const float damp = cc_->freeSpeed.animationSmooth;
    animator->SetFloat("HorizontalInput", horizontalDelta, damp, Time::fixedDeltaTime);
    animator->SetFloat("VerticalInput", verticalDelta, damp, Time::fixedDeltaTime);
}

void tqFreeFlying::UpdateFlyingSpeed() {
    // BeginSprint has set the sprint speed outright, and blending here would pull it back to the
    // normal one.
    if (cc_->isSprinting) return;
    const float dt = Time::fixedDeltaTime;
    if (HasSmoothInput() || std::fabs(upDownInputSmooth) > 0.1f) {
        const float rate = HasSmoothInput() ? inputSmoothSqrt : upDownInputSmoothAbs;
        // Stronger input speeds the hero up faster. At a rate of 1 and a step of 0.02, the speed
        // goes from 0 to 0.2 on the way to 10.
        currentMoveSpeed = Mathf::Lerp(currentMoveSpeed, Profile().moveSpeed, Mathf::Clamp01(rate * dt));
        return;
    }
    currentMoveSpeed = Mathf::Lerp(currentMoveSpeed, 0.0f, Mathf::Clamp01(stopMoveSpeed * dt));
}

void tqFreeFlying::BeginSprint() {
    currentMoveSpeed = SprintProfile().moveSpeed;
    const int boost = multiSprintCount.current;
    // Repeated boosts count from the second up to the origin limit, and only in free flight. With
    // a multiplier of 1.5, a second boost and a sprint speed of 20, the result is 1.5 * 2 * 20 =
    // 60; outside the range the plain sprint speed stands.
    if (!cc_->isStrafing && multiSprintCount.origin > 0 && boost > 1 && boost <= multiSprintCount.origin)
        currentMoveSpeed = multiSprintSpeedMultiplier * static_cast<float>(boost) * SprintProfile().moveSpeed;
    UpdateCapsuleShape();
}

void tqFreeFlying::SprintInput() {
    if (!sprintInput.inUse()) return;
    if (cc_->sprintOnlyFree && cc_->isStrafing) return;
    // With continuous sprint a single press is passed on; otherwise the key's held state is passed
    // on each frame.
    Sprint(cc_->useContinuousSprint ? sprintInput.GetButtonDown() : sprintInput.GetButton());
}

void tqFreeFlying::StrafeInput() {
    if (strafeInput.GetButtonDown()) cc_->isStrafing = !cc_->isStrafing;
}

bool tqFreeFlying::CanSpend(float cost) const { return cost <= 0.0f || cc_->currentStamina >= cost; }

void tqFreeFlying::SpendOnce(float cost) {
    cc_->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    cc_->ReduceStamina(cost, false);
}

void tqFreeFlying::EscapeInput() {
    if (!HasInput() || cc_->isSprinting || cc_->customAction || !CanSpend(escapeStamina)) return;
    if (!escapeInput.GetButtonDown()) return;
    const engine::Transform& hero = *transform();
    const Vector3 raw = cc_->input;
    const char* state = nullptr;
    // In free flight an escape goes forward whatever the stick says. While strafing, z is tested
    // before x, so a forward-right input also escapes forward.
    if (!cc_->isStrafing || raw.z > 0.1f) {
        flyingEscapeDirection = hero.forward();
        state = "FlyingEscape_F";
    } else if (raw.z < -0.1f) {
        flyingEscapeDirection = -hero.forward();
        state = "FlyingEscape_B";
    } else if (raw.x > 0.1f) {
        flyingEscapeDirection = hero.right();
        state = "FlyingEscape_R";
    } else if (raw.x < -0.1f) {
        flyingEscapeDirection = -hero.right();
        state = "FlyingEscape_L";
    } else {
        flyingEscapeDirection = Vector3(0.0f);
        // No side was chosen, so no animation starts and no stamina is spent.
        return;
    }
    CrossFade(state);
    SpendOnce(escapeStamina);
}

void tqFreeFlying::SprintRollInput() {
    // A roll needs the sprint flag that an escape forbids, so one frame does not start both.
    if (!HasInput() || !cc_->isSprinting || cc_->customAction || !CanSpend(sprintRollStamina)) return;
    // Of keys pressed in the same frame, left goes before right and right before up.
    const char* state = sprintRollLeftInput.GetButtonDown()    ? "FlyingSprintRoll_L"
                        : sprintRollRightInput.GetButtonDown() ? "FlyingSprintRoll_R"
                        : sprintRollUpInput.GetButtonDown()    ? "FlyingSprintRoll_U"
                                                               : nullptr;
    if (!state) return;
    CrossFade(state);
    SpendOnce(sprintRollStamina);
}

// The engine's animator carries no root motion, so the root-motion option moves the hero
// along the stored direction as the option's absence would.
void tqFreeFlying::UpdateAvoidedMove(bool, float multiplier) {
    engine::CapsuleCollider* capsule = cc_->capsuleCollider();
    if (!capsule) return;
    engine::RaycastHit hit;
    EPHRaycast::CheckMoveStopWeight(*rigidbody_, *capsule, moveStopLayerMask.value, hit, moveStopWeight,
                                    maxMoveStopCheckDistance, Profile().movementSmooth, debugMode);
    const float dt = Time::fixedDeltaTime;
    const Vector3 displacement = flyingEscapeDirection * dt * currentMoveSpeed;
    // The time step cancels out, leaving direction times speed times multiplier, cut by the stop
    // weight. A speed of 10, a multiplier of 2 and a weight of 0.25 give 15; a weight of 1 holds
    // the hero still.
    rigidbody_->SetVelocity(displacement * multiplier / dt * (1.0f - moveStopWeight));
}

void tqFreeFlying::UpdateEscapeMovement() {
    UpdateAvoidedMove(useFlyingEscapeRootMotion, flyingEscapeSpeedMultiplier);
}

void tqFreeFlying::UpdateSprintRollMovement() {
    UpdateAvoidedMove(useFlyingSprintRollRootMotion, flyingSprintRollSpeedMultiplier);
}

void tqFreeFlying::UpdateRotation() {
    if (lockRotation || cc_->customAction) return;
    engine::Transform& hero = *transform();
    const float dt = Time::fixedDeltaTime;
    if (cc_->isStrafing) {
        // Only the level part of the view is used, so a strafing hero stays upright. Looking
        // straight up or down leaves no level part, and the hero keeps the present heading.
        const Vector3 aim = NormalizedOrZero(Flat(AimDirection()));
        if (Vec::SqrMagnitude(aim) == 0.0f) return;
        hero.SetRotation(Quat::Slerp(hero.rotation(), Quat::LookRotation(aim), dt * strafeSpeed.rotationSpeed));
        return;
    }
    const Vector3 forward = hero.forward();
    const Vector3 target = targetDirection;
    // Two components of the cross product of forward and target, which UpdateAnimator sends on.
    // Facing (0, 0, 1), a target of (1, 0, 0) gives a horizontal 1 for a right turn, and a target
    // of (0, 0.6, 0.8) gives a vertical -0.6 for a climb.
    verticalDelta = forward.y * target.z - forward.z * target.y;
    horizontalDelta = forward.z * target.x - forward.x * target.z;
    if (Vec::SqrMagnitude(target) == 0.0f) return;
    targetRotation = Quat::LookRotation(target);
    if (cc_->isSprinting) {
        // Nearly straight flight lets the roll ease back to level. In a turn it builds up against
        // the turn's sign: a delta of 0.5 at a rolling speed of 2 takes it from 0 to -1 in one
        // step, and it stops at the origin value either way.
        if (std::fabs(horizontalDelta) < rollingThreshold) {
            rolling.current = Mathf::Lerp(rolling.current, 0.0f, Mathf::Clamp01(resetRollingSpeed * dt));
        } else {
            rolling.current = Mathf::Clamp(rolling.current - horizontalDelta * rollingSpeed, -rolling.origin,
                                           rolling.origin);
        }
        // Multiplying on the right applies the roll about the hero's own forward axis, so the
        // flight direction is unchanged.
        targetRotation = targetRotation * Quat::AngleAxis(rolling.current, Vec::forward());
    }
    hero.SetRotation(Quat::Slerp(hero.rotation(), targetRotation, rotationSpeed.max * dt));
}

void tqFreeFlying::UpdateMovement() {
    if (lockMovement || cc_->customAction) return;
    const float speed = currentMoveSpeed * (HasSlowInput() ? slowModeMultiplier : 1.0f);
    Vector3 velocity = targetDirection * speed;
    // The height limit: from groundDistance.max upwards the vertical part is dropped. A minimum of
    // 0 or less turns the limit off.
    if (groundDistance.min > 0.0f && cc_->groundDistance >= groundDistance.max) {
        velocity.y = 0.0f;
    } else if (HasUpDownInput() && !cc_->isSprinting) {
        velocity.y += upDownInputSmooth;
    }
    rigidbody_->SetVelocity(velocity);
}

void tqFreeFlying::ResetPose(bool immediate) {
    // The speed is cleared even when the rotation below cannot be levelled.
    currentMoveSpeed = 0.0f;
    engine::Transform& hero = *transform();
    const Vector3 forward = NormalizedOrZero(Flat(hero.forward()));
    // A hero pointing straight up or down has no level heading to keep, so the rotation is left as
    // it is.
    if (Vec::SqrMagnitude(forward) == 0.0f) return;
    const Quaternion upright = Quat::LookRotation(forward);
    hero.SetRotation(immediate ? upright
                               : Quat::Slerp(hero.rotation(), upright, rotationSpeed.max * Time::fixedDeltaTime));
}

void tqFreeFlying::UpdateCapsuleShape() {
    engine::CapsuleCollider* capsule = cc_ ? cc_->capsuleCollider() : nullptr;
    if (!capsule) return;
    // Each call starts from the defaults, so the halving below does not add up: a height of 1.8
    // becomes 0.9 however often this runs. A sprint lays the capsule along the forward axis
    // instead.
    capsule->SetCenter(cc_->colliderCenterDefault);
    capsule->SetHeight(cc_->colliderHeightDefault);
    capsule->SetDirection(1);
    if (!isOnAction) return;
    if (cc_->isSprinting) {
        capsule->SetDirection(2);
        capsule->SetCenter(capsuleColliderCenterOnSprint);
        return;
    }
    if (HasInput()) capsule->SetHeight(cc_->colliderHeightDefault * 0.5f);
}

void tqFreeFlying::TriggerRandomIdle() {
    if (cc_->customAction || cc_->isStrafing || cc_->isSprinting || HasInput()) return;
    if (HasWeapon()) {
        FlyingIdle(FlyingIdleType::HasWeapon);
    } else if (randomIdleTime.origin > 0.0f) {
        const engine::CapsuleCollider* capsule = cc_->capsuleCollider();
        if (capsule && capsule->enabled) {
            // Time grows only in frames that get this far. Moving pauses the count without
            // clearing it, so short rests add up to one idle change.
            randomIdleTime.current += Time::deltaTime;
            if (randomIdleTime.current >= randomIdleTime.origin) {
                randomIdleTime.current = 0.0f;
                FlyingIdle(static_cast<FlyingIdleType>(engine::Random::Range(0, 2)));
            }
        } else {
            randomIdleTime.current = 0.0f;
        }
    }
    // Restores the full height once the movement input has stopped.
    UpdateCapsuleShape();
}

bool tqFreeFlying::IsCrash(const engine::Collision& collision) {
    // The mask holds one bit per layer, so layer 9 is tested as 1 << 9 = 512.
    if (!collision.gameObject || !(obstacleLayerMask.value & (1 << collision.gameObject->layer()))) return false;
    if (!cc_->isSprinting) return false;
    if (IsFlyingEscape() && noRagdolOnEscape) return false;
    if (IsFlyingSprintRoll() && noRagdollOnSprintRoll) return false;
    const engine::CapsuleCollider* capsule = cc_->capsuleCollider();
    engine::RaycastHit hit;
    // The contact alone is not enough: a ray ahead of the hero must also find an obstacle, and it
    // supplies the surface normal for the angle.
    if (!capsule || !EPHRaycast::CheckForwardRayCollision(*transform(), transform()->forward(), *capsule, hit,
                                                          obstacleLayerMask.value, 1.0f, debugMode))
        return false;
    // Measures how squarely the hero hits: flying straight into a wall gives |90 - 0| = 90, while
    // skimming it at 80 degrees from the normal gives 10.
    crashAngle.current = std::fabs(90.0f - Vec::Angle(transform()->forward(), -hit.normal));
    // The speed the hero hit with: the contact has already stopped the body.
    crashVelocity.current = Vec::Magnitude(collision.relativeVelocity);
    return crashAngle.IsInRange(crashAngle.current) && crashVelocity.current >= crashVelocity.origin;
}

void tqFreeFlying::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsAvailable() || !isOnAction || !IsCrash(collision)) return;
    // Without a ragdoll component this falls through to autoCancelFlying, and if that is off too,
    // the flight goes on after the crash.
    if (activeRagdollOnSprintCrash && ragdoll_) {
        ragdoll_->ActivateRagdoll();
        ExitActionState();
        return;
    }
    if (autoCancelFlying) ExitActionState();
}

}  // namespace com::quillon::games
