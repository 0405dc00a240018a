/*
 * Runs a rope swing as a state machine that goes None, Aiming, Throw, GrapplingMove and back to
 * None. Update reads the input and starts AutoThrowGrapple, which enters Throw after a short wait;
 * the throw animation then calls ThrowRope and ReadyToGrappleRope, and from there FixedUpdate
 * carries the hero until FinishGrapplingMove. Interrupt can end the action from any state but
 * None. The flags isOnAction, isAiming, isThrowing and isOnMoveAction tell these phases apart. The
 * locks taken on the way are undone in RestoreCharacter, so both ends of a pull have to call it.
 */
#include "movement/tq_grappling_rope.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/schedule/time.h"
#include "movement/eph_math.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_grappling_rope_ui.h"
#include "movement/tq_hub_view.h"
#include "movement/tq_screen_crosshair.h"
#include "movement/tq_spring_rope.h"
#include "movement/tq_swimming.h"
#include "movement/tq_third_person_camera.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"
#include "services/my_ads_script.h"

namespace com::quillon::games {

using engine::Mathf;
using engine::Vec;
using engine::Vector3;

ENGINE_COMPONENT(tqGrapplingRope);

namespace {

// Seconds between an accepted aim and the Throw state; death or Interrupt can still stop the throw
// within this time.
constexpr float kAutoThrowDelay = 0.2f;

}  // namespace

tqThirdPersonInput* tqGrapplingRope::input() const { return input_.get(); }

void tqGrapplingRope::Start() { StartCoroutine(StartRoutine()); }

engine::Routine tqGrapplingRope::StartRoutine() {
    // Until the wait is over the references are unset and isAvailable is still false, so Update
    // returns at its first check.
    co_await engine::WaitForEndOfFrame{};
    FindComponents();
}

void tqGrapplingRope::FindComponents() {
    if (springRope) audioSource_ = springRope->GetComponent<engine::AudioSource>();
    input_ = GetComponent<tqThirdPersonInput>();
    cc_ = GetComponent<tqThirdPersonController>();
    headTrack_ = GetComponent<third_person::HeadTrack>();
    // All four are needed later without further checks, for example in ThrowRope and
    // SetAimingMode, so one missing component leaves the rope unavailable.
    if (!springRope || !input_ || !cc_ || !headTrack_) {
        IsAvailable(false);
        return;
    }
    const engine::CapsuleCollider* capsule = cc_->capsuleCollider();
    const float height = capsule ? capsule->height() : 0.0f;
    // The pull ends one capsule height above the hook, see ReadyToGrappleRope; without a capsule
    // it ends at the hook itself.
    lookAtOffset = Vec::up() * height;
    if (engine::Animator* animator = cc_->animator()) {
        rightHand = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
        leftHand = animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
    }
    springRope->SetThrowTransform(rightHand.get());
    colliderRadius = capsule ? capsule->radius() : 0.0f;
    IsAvailable(true);
}

// Keeps the member and the animator's integer in step. The enumerator's number is what the
// animator receives (Throw is 2), so reordering the enum changes which animation state is asked
// for.
void tqGrapplingRope::GrapplingRopeState(GrapplingRopeStateType value) {
    if (value == grapplingRopeState) return;
    grapplingRopeState = value;
    if (engine::Animator* animator = cc_ ? cc_->animator() : nullptr)
        animator->SetInteger("GrapplingRopeState", static_cast<int>(value));
}

tqGrapplingRopeUI* tqGrapplingRope::GrapplingRopeUI() {
    if (!ropeUI_) ropeUI_ = engine::FindObjectOfType<tqGrapplingRopeUI>();
    return ropeUI_.get();
}

tqScreenCrosshair* tqGrapplingRope::ScreenCrosshair() {
    // The search repeats on each call until a crosshair is found, and Init runs only on the call
    // that finds it.
    if (!crosshair_) {
        crosshair_ = engine::FindObjectOfType<tqScreenCrosshair>();
        if (crosshair_) crosshair_->Init(cc_.get());
    }
    return crosshair_.get();
}

Vector3 tqGrapplingRope::AimDirection() const {
    const tqThirdPersonCamera* camera = tqThirdPersonCamera::Instance();
    return camera ? camera->transform()->forward() : transform()->forward();
}

Vector3 tqGrapplingRope::AimPoint() const {
    const tqThirdPersonCamera* camera = tqThirdPersonCamera::Instance();
    const Vector3 from = camera ? camera->transform()->position() : transform()->position();
    return from + AimDirection() * distanceLimit.max;
}

bool tqGrapplingRope::HangsOnWall() const { return cc_ && cc_->IsVFreeClimbOnAction(); }

// Asks the hub's active player rather than this hero's own controller, because the answer decides
// which hub buttons appear. No hub, no player or no climb component counts as not hanging.
bool tqGrapplingRope::HubPlayerHangsOnWall() const {
    const tqHubView* hub = tqHubView::Current();
    const engine::GameObject* player = hub ? hub->ActivePlayerObject() : nullptr;
    const tqFreeClimb* climb = player ? player->GetComponent<tqFreeClimb>() : nullptr;
    return climb && climb->IsOnAction();
}

void tqGrapplingRope::Update() {
    if (!IsAvailable() || !cc_ || !input_) return;
    // Another custom action blocks the rope, except while hanging on a wall, from where a throw
    // may start.
    if (cc_->customAction && !HangsOnWall()) return;
    if (cc_->isDead()) {
        // Once per death; a pull in progress ends in the physics step.
        if (isOnAction && !isOnMoveAction) {
            StopAutoThrow();
            SetAimingMode(false, true);
            ReleaseHook(true);
        }
        return;
    }
    // With a stamina cost set, an empty bar ends the frame here, before the throw and cancel
    // inputs are read.
    if (grapplingStamina > 0.0f && cc_->currentStamina <= 0.0f) return;
    UpdateThrowInput();
    UpdateCancelInput();
    // The value replaces the vertical speed and does not scale it: with 0.5, velocity.y is set to
    // 0.5 in each frame of the Throw state, whatever it was. Exactly 1 leaves the velocity alone.
    if (grapplingRopeState == GrapplingRopeStateType::Throw && gravityMultiplier != 1.0f) {
        if (engine::Rigidbody* body = cc_->rigidbody()) {
            Vector3 velocity = body->velocity();
            velocity.y = gravityMultiplier;
            body->SetVelocity(velocity);
        }
    }
    MoveAndRotate();
    if (isAiming) UpdateAimPosition();
}

// Turns a press of aimInput into either a scheduled throw or an immediate cancel, depending on
// whether the first aim finds a target. During the pull nothing is read, so a second rope cannot
// start.
void tqGrapplingRope::UpdateThrowInput() {
    // Cleared on every call, even during a pull, since UpdateCancelInput refuses to cancel while
    // it is set.
    isValidTarget = false;
    if (grapplingRopeState == GrapplingRopeStateType::GrapplingMove) return;
    if (aimInput.GetButtonDown() && GrapplingRopeAimingCondition()) {
        if (!useUnlimitedRope && ropeAmount <= 0) {
            OnRopeEmpty.Invoke();
            return;
        }
        if (!aimingCameraState.empty()) input_->ChangeCameraState(aimingCameraState, false);
        SetAimingMode(true, false);
        // The target is measured at once, as the branch below needs this frame's answer.
        UpdateAimPosition();
        if (isValidTarget) {
            cc_->lockRotation = true;
            input_->SetLockAllInput(true);
            StopAutoThrow();
            autoThrowPending_ = true;
            autoThrow_ = StartCoroutine(AutoThrowGrapple());
            OnStartAction.Invoke();
        } else {
            // Without a target the aim is undone in the same frame, which clears isOnAction and
            // raises OnCancelAction.
            input_->ResetCameraState();
            SetAimingMode(false, true);
            ReleaseHook(true);
        }
        return;
    }
    if (aimInput.GetButtonUp() && aimHoldingButton && isAiming) {
        input_->ResetCameraState();
        SetAimingMode(false, true);
    }
}

// Leaves climbing or flying first, waits, then switches from Aiming to Throw. It does not throw
// the rope itself: the animation started by the Throw state calls ThrowRope.
engine::Routine tqGrapplingRope::AutoThrowGrapple() {
    CheckChainedAction();
    co_await engine::WaitForSeconds{kAutoThrowDelay};
    // Past the wait there is nothing left to cancel, so StopAutoThrow must no longer touch this
    // routine.
    autoThrowPending_ = false;
    isAiming = false;
    isThrowing = true;
    // Passing false for the second argument keeps isOnAction and the state, because the action
    // goes on; only the aiming locks and the crosshair are dropped.
    SetAimingMode(false, false);
    input_->ResetCameraState();
    GrapplingRopeState(GrapplingRopeStateType::Throw);
    // The camera may have turned during the wait, so the aim is taken again. If the ray now hits
    // nothing, aimPosition is the point at full reach and the throw still goes there.
    UpdateAimPosition();
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->CustomEvent("On_target_rope_btn_clk");
}

void tqGrapplingRope::StopAutoThrow() {
    if (autoThrowPending_) StopCoroutine(autoThrow_);
    autoThrowPending_ = false;
}

void tqGrapplingRope::UpdateCancelInput() {
    // UpdateThrowInput has just cleared isValidTarget, so the last condition refuses a cancel only
    // in the frame whose press found a target.
    if (cancelInput.GetButtonDown() && isOnAction && !isValidTarget) Interrupt();
}

// Out of the water there is no limit; while swimming the hero must be at the surface and
// allowFromWaterSurface must be set.
bool tqGrapplingRope::SwimmingAllows() const {
    if (!cc_->IsVSwimmingOnAction()) return true;
    return !cc_->IsVSwimmingUnderWater() && allowFromWaterSurface;
}

bool tqGrapplingRope::GrapplingRopeAimingCondition() {
    if (isAiming || isThrowing) return false;
    if (cc_->IsFreeFlyingOnAction() && !allowFromFreeFlying) return false;
    if (HangsOnWall() && !allowFromFreeClimb) return false;
    return SwimmingAllows();
}

bool tqGrapplingRope::GrapplingRopeThrowCondition() {
    if (!isAiming || !isValidTarget || isThrowing) return false;
    if (cc_->IsFreeFlyingOnAction() && !allowFromFreeFlying) return false;
    return SwimmingAllows();
}

// Ends the flying or climbing the rope takes over from. It runs when the throw is scheduled and
// again when the pull begins, in case the hero has entered one of them in between.
void tqGrapplingRope::CheckChainedAction() {
    if (cc_->IsFreeFlyingOnAction() && allowFromFreeFlying) cc_->ephFreeFlying->ExitActionState();
    if (HangsOnWall() && allowFromFreeClimb) cc_->vephFreeClimb->Interrupt();
}

void tqGrapplingRope::StartButtonRoutines() {
    StartCoroutine(CheckGroundAbility());
    StartCoroutine(EnableWebBtnControls());
}

// Enters or leaves aiming. Leaving has two forms: with isCancled false the action continues into
// the throw, with true it ends, the state returns to None and the hub buttons are scheduled to
// come back.
void tqGrapplingRope::SetAimingMode(bool enable, bool isCancled) {
    isAiming = enable;
    input_->SetStrafeLocomotion(enable);
    if (tqScreenCrosshair* crosshair = ScreenCrosshair()) crosshair->SetActiveAim(enable);
    if (enable) {
        if (!canMoveOnAiming) {
            input_->SetLockBasicInput(true);
            cc_->lockMovement = true;
        }
        isOnAction = true;
        GrapplingRopeState(GrapplingRopeStateType::Aiming);
        OnStartAction.Invoke();
        return;
    }
    // Released even if canMoveOnAiming was set and no lock was taken.
    input_->SetLockBasicInput(false);
    cc_->lockMovement = false;
    // FinishGrapplingMove and Interrupt pass this point too, so listeners of OnCancelAction also
    // hear those ends.
    if (!isCancled) return;
    isOnAction = false;
    GrapplingRopeState(GrapplingRopeStateType::None);
    StartButtonRoutines();
    OnCancelAction.Invoke();
}

// Keeps the hero facing the aim during aiming and throwing. On a wall neither walking nor turning
// is applied.
void tqGrapplingRope::MoveAndRotate() {
    if (!isAiming && !isThrowing) return;
    const bool hanging = HangsOnWall();
    if (canMoveOnAiming && !hanging) input_->MoveInput();
    if (!hanging) cc_->RotateToDirection(AimDirection(), true);
}

bool tqGrapplingRope::IsPartOfHero(const engine::Collider* collider) const {
    return collider && collider->transform()->IsChildOf(transform());
}

// Casts from the camera and sets aimPosition, isValidTarget and the crosshair together.
// aimPosition starts as the point at full reach, so callers have a usable point even when no
// target is found.
void tqGrapplingRope::UpdateAimPosition() {
    aimPosition = AimPoint();
    isValidTarget = false;
    tqScreenCrosshair* crosshair = ScreenCrosshair();
    if (crosshair) crosshair->SetAimToCenter(false);
    const tqThirdPersonCamera* camera = tqThirdPersonCamera::Instance();
    if (!camera) return;
    const Vector3 origin = camera->transform()->position();
    const Vector3 direction = Vec::Normalize(AimDirection());
    const float reach = distanceLimit.max;
    engine::RaycastHit hit;
    // Trigger volumes (sensors, water) are nothing to hook onto.
    constexpr auto solid = engine::QueryTriggerInteraction::Ignore;
    if (!engine::Physics::Raycast(origin, direction, hit, reach, targetLayerMask, solid)) return;
    if (IsPartOfHero(hit.collider)) {
        // Look past the hero's own colliders; a ray that meets nothing else has no target.
        const engine::GameObject* first = hit.collider->gameObject();
        float nearest = std::numeric_limits<float>::infinity();
        bool found = false;
        // The hits are not taken to be sorted, so the nearest is searched for: with the hero at
        // 0.5 and walls at 9 and 6, the one at 6 is kept.
        for (const engine::RaycastHit& other : engine::Physics::RaycastAll(origin, direction, reach, targetLayerMask, solid)) {
            if (other.distance >= reach || other.distance >= nearest) continue;
            if (other.collider->gameObject() == first || IsPartOfHero(other.collider)) continue;
            nearest = other.distance;
            hit = other;
            found = true;
        }
        if (!found) return;
    }
    aimPosition = hit.point;
    const bool hanging = HangsOnWall() && allowFromFreeClimb;
    // On a wall the aim may not turn too far from the hero's forward: with a limit of 100 degrees
    // an aim at 90 passes and one at 120 is refused, though aimPosition keeps the hit point.
    isValidTarget = !hanging || Vec::Angle(AimDirection(), transform()->forward()) <= maxAimingAngleOnFreeClimb;
    if (crosshair) crosshair->SetAimToCenter(isValidTarget);
}

void tqGrapplingRope::PlayClip(engine::AudioClip* clip) {
    if (!audioSource_ || !clip) return;
    audioSource_->clip = clip;
    // A pitchRange of 0.2 gives a pitch between 0.8 and 1.2, so repeated throws do not sound
    // alike.
    audioSource_->pitch = engine::Random::Range(1.0f - pitchRange, 1.0f + pitchRange);
    audioSource_->Play();
}

void tqGrapplingRope::StopAudio() {
    if (audioSource_) audioSource_->Stop();
}

// Spends one rope, unless ropes are unlimited, and sends the rope to the last aimPosition. The
// count stops at zero.
void tqGrapplingRope::ThrowRope() {
    if (!useUnlimitedRope) {
        ropeAmount = std::max(0, ropeAmount - 1);
        if (tqGrapplingRopeUI* ui = GrapplingRopeUI()) ui->UpdateAmount(ropeAmount, ropeMaxAmount);
    }
    isThrowing = true;
    PlayClip(acThrowRope.get());
    springRope->Throw(aimPosition);
}

// Hands the hero over from the controller to FixedUpdate. Input, ground check, controller
// animations and gravity are switched off so that they do not work against the positions set
// there; RestoreCharacter switches them back.
void tqGrapplingRope::ReadyToGrappleRope() {
    if (!cc_ || !input_) return;
    CheckChainedAction();
    input_->SetLockAllInput(true);
    if (autoTransitToFreeClimb) cc_->input = Vector3(0.0f, 0.0f, 1.0f);
    // Set together with disableCheckGround, so the hero counts as grounded for the whole pull
    // although it is in the air.
    cc_->isGrounded = true;
    cc_->disableCheckGround = true;
    cc_->disableAnimations = true;
    cc_->ResetInputAnimatorParameters();
    if (engine::Rigidbody* body = cc_->rigidbody()) body->SetUseGravity(false);
    PlayClip(acStartGrappling.get());
    GrapplingRopeState(GrapplingRopeStateType::GrapplingMove);
    if (engine::Animator* animator = cc_->animator()) animator->CrossFadeInFixedTime("GrapplingRopeMove", 0.1f);
    startPosition = transform()->position();
    timer = 0.0f;
    // A throw the rope could not draw still pulls toward the aim.
    const Vector3 hook = springRope->isOnAction ? springRope->targetPosition : aimPosition;
    // With the hook at height 5 and a capsule 1.8 high, the hero's origin is pulled to 6.8.
    targetPosition = hook + lookAtOffset;
    isThrowing = false;
    targetDistance = Vec::Distance(startPosition, targetPosition);
    // Opens the gate in FixedUpdate, so the start, target, timer and distance must be set before
    // it.
    isOnMoveAction = true;
    cc_->SetCrouching(true);
    input_->ChangeCameraState(cameraState, true);
}

// Moves the hero one physics step along the path, or ends the pull on death, on arrival within
// colliderRadius or when the stamina runs out.
void tqGrapplingRope::FixedUpdate() {
    if (!isOnMoveAction || !cc_) return;
    if (cc_->isDead()) {
        FinishGrapplingMove(false);
        return;
    }
    engine::Transform& hero = *transform();
    cc_->heightReached = std::max(cc_->heightReached, hero.position().y);
    remainDistance = Vec::Distance(hero.position(), targetPosition);
    const float dt = engine::Time::fixedDeltaTime;
    timer += dt;
    if (remainDistance <= colliderRadius) {
        FinishGrapplingMove(false);
        return;
    }
    if (grapplingStamina > 0.0f) {
        if (cc_->currentStamina <= 0.0f) {
            FinishGrapplingMove(false);
            return;
        }
        cc_->ReduceStamina(grapplingStamina, false);
        // Set again in each step, so the recovery delay counts from the end of the pull.
        cc_->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    }
    if (autoTransitToFreeClimb) cc_->input = Vector3(0.0f, 0.0f, 1.0f);
    // Progress by time: 20 units at speed 10 take 2 seconds, so after 1 second t is 0.5.
    const float t = EPHMath::Remap(timer, 0.0f, targetDistance / moveSpeed, 0.0f, 1.0f);
    const Vector3 along = Vec::Lerp(startPosition, targetPosition, Mathf::Clamp01(t));
    // The base point is computed afresh from startPosition, so the curve's extra lead and the
    // height offset do not add up from step to step. MoveTowards stops at the target and cannot
    // overshoot it.
    newPosition = Vec::MoveTowards(along, targetPosition, dt * moveSpeed * moveSpeedCurve.Evaluate(t)) +
                  Vec::up() * offsetYCurve.Evaluate(t);
    hero.SetPosition(newPosition);
    // The rope lets go here, but the pull itself ends in a later step, when the distance check
    // finds the hero at the target.
    if (t >= 1.0f) ReleaseHook(false);
    // Removes any forward or backward tilt and keeps the heading.
    Vector3 euler = hero.eulerAngles();
    euler.x = 0.0f;
    hero.SetEulerAngles(euler);
    OnMoving.Invoke();
}

void tqGrapplingRope::LateUpdate() {
    if (!IsAvailable() || !isOnAction || !headTrack_) return;
    if (HangsOnWall() && allowFromFreeClimb) headTrack_->UpdateHeadTrack();
}

void tqGrapplingRope::ReleaseHook(bool immediate) {
    if (springRope) springRope->Release(immediate);
}

// Undoes the locks of the aim and the pull in one place. Needs cc_ and input_, which its callers
// have already used or checked.
void tqGrapplingRope::RestoreCharacter() {
    cc_->SetCrouching(false);
    cc_->isJumping = false;
    cc_->isSprinting = false;
    cc_->isStrafing = false;
    // The aim locked the turning and the pull pushed forward; neither outlives the rope.
    cc_->lockRotation = false;
    cc_->input = Vector3(0.0f);
    input_->SetLockAllInput(false);
    input_->SetLockMoveInput(false);
    cc_->lockMovement = false;
    cc_->disableAnimations = false;
    cc_->disableCheckGround = false;
    cc_->ResetInputAnimatorParameters();
    if (engine::Rigidbody* body = cc_->rigidbody()) body->SetUseGravity(true);
    input_->ResetCameraState();
}

// Ends a pull normally. With byForce the remaining distance is marked as arrived even when no pull
// is running; everything after that needs one.
void tqGrapplingRope::FinishGrapplingMove(bool byForce) {
    if (byForce) remainDistance = colliderRadius;
    if (!isOnMoveAction) return;
    // Cleared before any event is raised, so a listener that calls back in finds no pull to
    // finish.
    isOnMoveAction = false;
    SetAimingMode(false, true);
    ReleaseHook(true);
    isThrowing = false;
    StopAudio();
    isOnAction = false;
    GrapplingRopeState(GrapplingRopeStateType::None);
    RestoreCharacter();
    cc_->isGrounded = true;
    cc_->lockAnimMovement = false;
    if (!HubPlayerHangsOnWall()) tqHubView::Show(tqHubObject::btn_roll, true);
    StartButtonRoutines();
    // Raised last, when gravity, input and state are already restored for the listeners.
    OnFinishAction.Invoke();
}

// Works in every phase, including the wait before the throw. It raises OnCancelAction through
// SetAimingMode but not OnFinishAction, and a second call returns at once because the state is
// None.
void tqGrapplingRope::Interrupt() {
    if (grapplingRopeState == GrapplingRopeStateType::None || !cc_ || !input_) return;
    StopAutoThrow();
    GrapplingRopeState(GrapplingRopeStateType::None);
    isOnAction = false;
    StopAudio();
    remainDistance = colliderRadius;
    ReleaseHook(true);
    isThrowing = false;
    isOnMoveAction = false;
    SetAimingMode(false, true);
    RestoreCharacter();
    engine::Debug::Log("Interrupt");
    StartCoroutine(CheckGroundAbility());
}

engine::Routine tqGrapplingRope::CheckGroundAbility() {
    co_await engine::WaitForSeconds{0.2f};
    // Checked after the wait, since a new aim or pull may have begun meanwhile and its buttons
    // must not be overwritten.
    if (isOnMoveAction || HubPlayerHangsOnWall() || isOnAction) co_return;
    tqHubView::Show(tqHubObject::btn_web_end, false);
    for (const tqHubObject shown : {tqHubObject::btn_web, tqHubObject::btn_jump, tqHubObject::btn_scale_player,
                                    tqHubObject::btn_roll, tqHubObject::btn_punch, tqHubObject::AbilityControls,
                                    tqHubObject::phoneCallButtonOpen})
        tqHubView::Show(shown, true);
}

// Brings btn_web back after 2 seconds without the checks made in CheckGroundAbility.
engine::Routine tqGrapplingRope::EnableWebBtnControls() {
    co_await engine::WaitForSeconds{2.0f};
    tqHubView::Show(tqHubObject::btn_web, true);
}

// Listeners of OnRopeCollected receive the amount added, not the new total. A negative value
// lowers the count without a floor.
void tqGrapplingRope::SetAmount(int value) {
    ropeAmount += value;
    if (tqGrapplingRopeUI* ui = GrapplingRopeUI()) ui->UpdateAmount(ropeAmount, ropeMaxAmount);
    OnRopeCollected.Invoke(value);
}

}  // namespace com::quillon::games
