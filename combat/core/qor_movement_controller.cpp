/*
 * Runs a character mover as a fixed chain of steps per frame: jump state, walking direction,
 * turning and moving, then animation. Each step leaves its result in fields that the later ones
 * read, so the order cannot change. Enabling looks up the entity and the event sources and
 * subscribes; disabling unsubscribes. Events and delayed toggles change the allow flags between
 * steps of this chain, and the chain picks them up at its next check.
 */
#include "combat/core/qor_movement_controller.h"

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

using platform::KeyCode;

// Enable and disable share this one invoke name, so a single cancel drops whichever is pending.
constexpr const char* kToggleMovement = "ToggleMovement";
// Seconds after take-off in which touching the ground is not yet a landing. Without it a jump
// could end on the next frame, before the entity has left the ground.
constexpr float kLandAfterJump = 0.5f;
constexpr float kJumpAfterLanding = 0.3f;
constexpr float kLandingSettle = 0.2f;
// Ground distance above which an unjumped drop is animated as a fall, and below which plain
// walking feeds its amount to the animator.
constexpr float kFallHeight = 2.0f;
// Distance per frame along the entity's forward axis; the minus sign makes it a backward push.
constexpr float kHeadSlide = -0.2f;

float Now() { return engine::Time::time; }

// An empty name means that no button is assigned, and counts as not pressed.
bool ButtonPressed(const std::string& Button) { return !Button.empty() && QOR_InputManager::GetButton(Button); }

// The axis on the ground plane, or zero when it points nearly straight up or down.
engine::Vector3 Flat(engine::Vector3 axis) {
    // Dropping y shortens a tilted axis, so it is scaled back to length 1: (0, -0.6, 0.8) becomes
    // (0, 0, 0.8), then (0, 0, 1). A camera looking down therefore does not slow the walk.
    axis.y = 0.0f;
    const float length = engine::Vec::Magnitude(axis);
    return length <= 1e-5f ? engine::Vector3(0.0f) : axis / length;
}

int EnabledColliders(engine::GameObject& object) {
    int count = 0;
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true))
        if (collider->enabled) ++count;
    return count;
}

}  // namespace

void QOR_MovementController::Start() {
    Ani = gameObject()->GetComponentInChildren<engine::Animator>();
    timeMovementLastDisabled = 0.0f;
    Cam = engine::Camera::main();
    charController = gameObject()->GetComponentInChildren<engine::CharacterController>();
    // With two or more enabled colliders in the hierarchy, the controller's own collision
    // detection is turned off.
    if (engine::CharacterController* controller = charController.get())
        controller->detectCollisions = EnabledColliders(*gameObject()) < 2;
}

void QOR_MovementController::OnEnable() {
    meTransform = transform();
    isJumping = false;
    lastJumpTime = 0.0f;
    QOREntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    QOREventsSM = gameObject()->GetComponentInChildren<QOR_StateManager>();
    QOREventsCont = gameObject()->GetComponentInChildren<QOR_Controller>();
    // Must follow the lookups above, since it subscribes through the references they fill.
    Subscribe();
    // Speed adjustments do not outlast a disable and enable.
    moveForceAdjustment = 0.0f;
}

void QOR_MovementController::OnDisable() { Unsubscribe(); }

// The integration flags are read here, so changing one while the component is enabled takes effect
// at the next enable. Each handler captures this and is registered under it as owner, which is how
// it is found again for removal.
void QOR_MovementController::Subscribe() {
    if (QOR_StateManager* events = QOREventsSM.get(); events && QORIntegration) {
        events->onEnableMovement.Subscribe([this] { EnableMovement(); }, this);
        events->onDisableMovement.Subscribe([this] { DisableMovement(); }, this);
        events->onEnableGravity.Subscribe([this] { EnableGravity(); }, this);
        events->onDisableGravity.Subscribe([this] { DisableGravity(); }, this);
    }
    if (QOR_Controller* controller = QOREventsCont.get(); controller && QORLockOnIntegration)
        controller->onTargetSet.Subscribe([this](engine::GameObject* Target) { LockOnTarget(Target); }, this);
}

// Does not look at the integration flags, so handlers are removed even if a flag was turned off
// after subscribing.
void QOR_MovementController::Unsubscribe() {
    if (QOR_StateManager* events = QOREventsSM.get()) {
        events->onEnableMovement.UnsubscribeOwner(this);
        events->onDisableMovement.UnsubscribeOwner(this);
        events->onEnableGravity.UnsubscribeOwner(this);
        events->onDisableGravity.UnsubscribeOwner(this);
    }
    if (QOR_Controller* controller = QOREventsCont.get()) controller->onTargetSet.UnsubscribeOwner(this);
}

// ---------------------------------------------------------------- toggles

void QOR_MovementController::EnableMovement() { ToggleMovement(true, enableMovementDelay); }

void QOR_MovementController::DisableMovement() { ToggleMovement(false, disableMovementDelay); }

void QOR_MovementController::ToggleMovement(bool AllowMovement, float Delay) {
    // Cancels before comparing. If movement is off with an enable pending, a new disable matches
    // the current state and returns below, yet it must still drop that enable.
    CancelInvoke(kToggleMovement);
    if (allowMovement == AllowMovement) return;
    if (Delay <= 0.0f) {
        ApplyMovementToggle(AllowMovement);
        return;
    }
    Invoke(kToggleMovement, Delay, [this, AllowMovement] { ApplyMovementToggle(AllowMovement); });
}

void QOR_MovementController::ApplyMovementToggle(bool AllowMovement) {
    allowMovement = AllowMovement;
    if (rotationToggleWithMovement) allowRotation = AllowMovement;
    // Stamped on stopping alone; Face measures its turning leeway from here.
    if (!AllowMovement) timeMovementLastDisabled = Now();
}

void QOR_MovementController::ToggleGravity(bool Enabled) {
    // Repeated requests end here, so root motion is touched just when gravity really changes.
    if (allowGravity == Enabled) return;
    if (engine::Animator* animator = Ani.get()) animator->applyRootMotion = Enabled;
    allowGravity = Enabled;
}

void QOR_MovementController::LockOnTarget(engine::GameObject* Target) {
    if (Target && Target == gameObject()) return;
    lockOnTarget = Target;
}

// ---------------------------------------------------------------- the frame

void QOR_MovementController::Update() {
    // The jump comes first because isJumping picks the speed in the next step and the lift in the
    // one after.
    HandleJump();
    CalculateMoveDirection();
    TurnAndMove();
    Animate();
}

// Without an entity the mover counts as standing on the ground.
bool QOR_MovementController::InTheAir() const { return QOREntity && QOREntity->isInTheAir(); }

bool QOR_MovementController::IsGrounded() { return !InTheAir(); }

// KeyCode::None switches the crosshair off, whatever keys are held.
bool QOR_MovementController::CrosshairHeld() const {
    return crosshairMode != KeyCode::None && QOR_InputManager::GetKey(crosshairMode);
}

void QOR_MovementController::HandleJump() {
    engine::CharacterController* controller = charController.get();
    engine::GameObject* below = QOREntity ? QOR_Utilities::GetObjectBelowEntity(*QOREntity) : nullptr;
    engine::Animator* belowAnimator = below ? below->GetComponentInChildren<engine::Animator>() : nullptr;
    // Slides off another character's head, once a frame.
    if (controller && belowAnimator && belowAnimator->GetBoneTransform(engine::HumanBodyBones::Head))
        controller->Move(meTransform->forward() * kHeadSlide);
    engine::Animator* animator = Ani.get();
    const bool grounded = IsGrounded();
    // Ends falls as well as jumps, because Animate marks a fall with isJumping too.
    if (grounded && isJumping && Now() - lastJumpTime > kLandAfterJump) {
        if (animator) animator->SetBool(jumpAniParameter, false);
        isJumping = false;
        lastLandTime = Now();
        // Hand IK returns half a second after landing, while take-off below turns it off with no
        // delay.
        if (QOREntity) StartCoroutine(QOREntity->ToggleIK(Now(), true, 0.5f));
    }
    // Reads the held state, not the press edge, so a button kept down jumps again 0.3 s after each
    // landing.
    if (!allowJumping || !grounded || Now() - lastLandTime < kJumpAfterLanding || !allowMovement || isJumping ||
        !ButtonPressed(jumpButton))
        return;
    lastJumpTime = Now();
    isJumping = true;
    if (QOREntity) StartCoroutine(QOREntity->ToggleIK(Now(), false, 0.0f));
    // The jump is already recorded here, so an entity without an animator still gets its lift.
    if (!animator) return;
    animator->SetBool(jumpAniParameter, true);
    animator->SetTrigger(jumpAniParameter + "Trigger");
}

// A sprint replaces the jump's doubled walking speed; it is not doubled itself.
void QOR_MovementController::CalculateMoveDirection() {
    speedForce = isJumping ? 2.0f * moveForce : moveForce;
    if (ButtonPressed(sprintButton) || QOR_InputManager::GetKey(KeyCode::LeftShift)) speedForce = sprintForce;
    // Added last, so an adjustment of 1 gives 6 when walking, 11 in a jump and 8 in a sprint with
    // the default speeds.
    speedForce += moveForceAdjustment;
    inputX = QOR_InputManager::GetXAxis("Horizontal") * speedForce;
    inputZ = QOR_InputManager::GetYAxis("Vertical") * speedForce;
    // Taken before the halving below, and from the sideways input whenever there is some. Squaring
    // drops the sign: inputs of -2.5 and 5 give 6.25.
    inputForce = inputX != 0.0f ? inputX * inputX : inputZ * inputZ;
    // Keeps diagonals from being faster: 5 and 5 become 2.5 and 2.5, a combined speed of about 3.5
    // instead of 7.1.
    if (inputX != 0.0f && inputZ != 0.0f) {
        inputX *= 0.5f;
        inputZ *= 0.5f;
    }
    engine::Camera* camera = Cam.get();
    // Without a camera both axes are zero, so there is no walking, but gravity and jumps still
    // work.
    const engine::Vector3 right = camera ? Flat(camera->transform()->right()) : engine::Vector3(0.0f);
    const engine::Vector3 forward = camera ? Flat(camera->transform()->forward()) : engine::Vector3(0.0f);
    moveDirection = right * inputX + forward * inputZ;
    moveDirection.y = 0.0f;
}

void QOR_MovementController::TurnAndMove() {
    // The poll and the turning run before the movement check, so a stopped entity can still turn
    // and release its lock.
    StartCoroutine(TempLockOffCheck());
    Face();
    if (!allowMovement) return;
    moveDirection.y = VerticalVelocity();
    Move(moveDirection);
}

void QOR_MovementController::Face() {
    engine::Transform* self = meTransform.get();
    if (!self) return;
    // Facing has three sources in order of rank: the camera in first-person or crosshair mode,
    // then the locked target, then the walking direction. The rotation flag and the leeway apply
    // to the last one alone.
    if (FPSMode || CrosshairHeld()) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        // Copies the camera's yaw and keeps the entity's own pitch and roll, so looking up does
        // not tip the body.
        engine::Vector3 euler = self->eulerAngles();
        euler.y = camera->transform()->eulerAngles().y;
        self->SetEulerAngles(euler);
        return;
    }
    if (engine::GameObject* target = lockOnTarget.get()) {
        self->LookAt(target->transform()->position());
        return;
    }
    // With a leeway of 0.5, an entity stopped at 10.0 s starts turning to its input again after
    // 10.5 s, even if it is still stopped.
    if (Now() - timeMovementLastDisabled > rotationStopMovementLeeway) Rotate(moveDirection, rotationSpeed, inputForce);
}

// Per frame, not scaled by time.
void QOR_MovementController::Rotate(engine::Vector3 Direction, float RotationSpeed, float InputForce) {
    // The comparison includes equality, so with a drag of 0 an idle entity keeps its facing.
    if (InputForce <= rotationDrag || !allowRotation || !meTransform) return;
    engine::Transform& self = *meTransform;
    Direction.y = 0.0f;
    if (engine::Vec::Magnitude(Direction) <= 1e-5f) return;
    // Covers a fixed share of the remaining angle: at 0.8 a 90 degree turn has 18 degrees left
    // after one call and 3.6 after two.
    self.SetRotation(engine::Quat::Slerp(self.rotation(), engine::Quat::LookRotation(Direction), RotationSpeed));
}

void QOR_MovementController::Move(engine::Vector3 Motion) {
    engine::CharacterController* controller = charController.get();
    if (!controller || !controller->enabled) return;
    // The vertical part stays, so gravity and the jump's lift still act in root motion mode.
    if (rootMotionMode) Motion.x = Motion.z = 0.0f;
    controller->Move(Motion * engine::Time::deltaTime);
}

float QOR_MovementController::VerticalVelocity() {
    // Each call in the air adds one frame of gravity, so a second call in the same frame would
    // make the entity fall faster. From a lift of 12 with gravity at -10, the speed reaches 0
    // after 1.2 s. With gravity off the speed is zeroed and the entity hovers.
    if (InTheAir()) {
        _verticalVelocity =
            allowGravity ? _verticalVelocity + engine::Physics::gravity().y * engine::Time::deltaTime : 0.0f;
    } else {
        // Resets the speed on the ground, so one fall does not carry over into the next. The lift
        // is repeated each frame until the entity counts as airborne.
        _verticalVelocity = isJumping && allowJumping && allowMovement ? jumpForce : 0.0f;
    }
    return _verticalVelocity;
}

// A poll run every frame: holding the lock-off button keeps the lock released, each restore
// followed by a new release on the next frame.
engine::Routine QOR_MovementController::TempLockOffCheck() {
    if (lockOnTarget && (ButtonPressed(tempLockOffButton) || QOR_InputManager::GetKey(tempLockOffKey))) {
        // While this is set, Animate returns early and the animator keeps its last values.
        tempLocked = true;
        const engine::Ref<engine::GameObject> setAside = lockOnTarget;
        // Clearing the target also keeps the polls of the following frames from starting a second
        // release during the wait.
        lockOnTarget = nullptr;
        co_await engine::WaitForSeconds{tempLockOffDuration};
        // A target set during the wait wins over the one put aside.
        if (!lockOnTarget) lockOnTarget = setAside;
        tempLocked = false;
    }
    if (crosshairMode != KeyCode::None && QOR_InputManager::GetKey(crosshairMode) &&
        QOR_InputManager::GetKey(tempCrossOffButton)) {
        tempLocked = true;
        const KeyCode setAside = crosshairMode;
        // None serves as the guard here: later polls see no crosshair and do not stack another
        // release.
        crosshairMode = KeyCode::None;
        co_await engine::WaitForSeconds{tempCrossOffDuration};
        crosshairMode = setAside;
        tempLocked = false;
    }
}

// ---------------------------------------------------------------- animation

void QOR_MovementController::SetFloat(const std::string& Parameter, float Value) {
    // Needs a live animator; Animate returns before reaching this when there is none.
    Ani->SetFloat(Parameter, Value, 0.0f, 2.0f * engine::Time::deltaTime);
}

void QOR_MovementController::ZeroPair(const std::string& Side, const std::string& Forward) {
    SetFloat(Side, 0.0f);
    SetFloat(Forward, 0.0f);
}

void QOR_MovementController::AnimateSteps(const std::string& Side, const std::string& Forward) {
    // Forward input wins over sideways. Inputs of 2.5 and 2.5 with an amount of 25 give a forward
    // step of 62.5 and a side step of 0; walking backward makes the value negative.
    if (inputZ != 0.0f) {
        SetFloat(Side, 0.0f);
        SetFloat(Forward, inputForce * inputZ);
        return;
    }
    SetFloat(Forward, 0.0f);
    SetFloat(Side, inputForce * inputX);
}

void QOR_MovementController::Animate() {
    engine::Animator* animator = Ani.get();
    if (!allowMovement || !animator || tempLocked) return;
    const float height = QOR_Utilities::EntityDistanceFromGround(meTransform.get());
    // A drop that began without a jump borrows the jump's flag and bool, so the landing code in
    // HandleJump closes both in the same way.
    if (InTheAir() && !isJumping && height > kFallHeight) {
        animator->SetBool(jumpAniParameter, true);
        animator->SetTrigger(fallAniParameter + "Trigger");
        isJumping = true;
    }
    const bool crosshair = CrosshairHeld();
    // Holds the movement values at zero in the air and for 0.2 s after landing.
    if (isJumping || Now() - lastLandTime < kLandingSettle) {
        SetFloat(animationParameter, 0.0f);
        if (useLockOnMovement) ZeroPair(lockOnSideAniParameter, lockOnForwardAniParameter);
        if (useCrosshairMovement) ZeroPair(crossHairSideAniParameter, crossHairForwardAniParameter);
        return;
    }
    // Plain walking: no first-person view, and neither a crosshair nor a target that is set to use
    // step movement.
    if (!FPSMode && (!crosshair || !useCrosshairMovement) && (!lockOnTarget || !useLockOnMovement)) {
        if (useLockOnMovement && !lockOnTarget) ZeroPair(lockOnSideAniParameter, lockOnForwardAniParameter);
        if (useCrosshairMovement) ZeroPair(crossHairSideAniParameter, crossHairForwardAniParameter);
        if (height < kFallHeight) SetFloat(animationParameter, inputForce);
        return;
    }
    if (lockOnTarget && useLockOnMovement && !crosshair) {
        SetFloat(animationParameter, 0.0f);
        if (useCrosshairMovement) ZeroPair(crossHairSideAniParameter, crossHairForwardAniParameter);
        AnimateSteps(lockOnSideAniParameter, lockOnForwardAniParameter);
        return;
    }
    // Reached with a target locked and the crosshair held while crosshair movement is off: the
    // animator's values stay as they are. First-person mode goes on and uses the crosshair pair.
    if (!FPSMode && !(crosshair && useCrosshairMovement)) return;
    SetFloat(animationParameter, 0.0f);
    // Must come before the steps are written: by default both pairs name the same two parameters,
    // so the reverse order would wipe the new values.
    if (useLockOnMovement) ZeroPair(lockOnSideAniParameter, lockOnForwardAniParameter);
    AnimateSteps(crossHairSideAniParameter, crossHairForwardAniParameter);
}

ENGINE_COMPONENT(QOR_MovementController);

}  // namespace QORToolkit
