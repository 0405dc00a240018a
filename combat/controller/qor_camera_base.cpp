/*
 * Moves and turns a rig that follows a character. Update turns it from input and then lets a
 * lock-on target override that; LateUpdate bends the character's spine and moves the rig to its
 * offset. Yaw and pitch are kept in currentXRot and currentYRot, which must be taken over from a
 * transform whenever something else has set the direction. With integration enabled, events of the
 * followed controller set the lock and hold the pitch, and the subscriptions last until the rig is
 * disabled or its target is cleared.
 */
#include "combat/controller/qor_camera_base.h"

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_input_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

using platform::CursorLockMode;

// A pitch read back as 350 is 10 degrees up, not past the limit.
float SignedAngle(float Degrees) { return engine::Mathf::DeltaAngle(0.0f, Degrees); }

}  // namespace

engine::GameObject* QOR_CameraBase::FollowTarget() const {
    if (engine::Transform* head = meHead.get(); FPSMode && head) return head->gameObject();
    return followTarget.get();
}

void QOR_CameraBase::OnEnable() {
    IntegrateWithQOR();
    if (hideLockMouse) QOR_InputManager::SetCursor(CursorLockMode::Locked, false);
}

void QOR_CameraBase::Start() {
    meTransform = transform();
    engine::GameObject* target = followTarget.get();
    if (!target) return;
    if (auto* animator = target->GetComponent<engine::Animator>()) {
        meSpine = animator->GetBoneTransform(engine::HumanBodyBones::Spine);
        // A head that is already assigned is kept.
        if (!meHead) meHead = animator->GetBoneTransform(engine::HumanBodyBones::Head);
    }
    // Starting from the character's own angles makes the rig look the way the character faces.
    TakeAnglesFrom(*target->transform());
}

void QOR_CameraBase::Update() {
    if (!hideLockMouse && !QOR_InputManager::CursorVisible())
        QOR_InputManager::SetCursor(CursorLockMode::Confined, true);
    RotateCamera();
    // Runs after the input rotation so that the look-at wins while a target is locked.
    LockOnTargetHandler();
}

void QOR_CameraBase::LateUpdate() {
    // The bend comes before the move because it also shifts the head, which is the follow point in
    // first-person mode.
    BendSpine();
    MoveCamera();
}

void QOR_CameraBase::BendSpine() {
    engine::Transform* spine = meSpine.get();
    const bool bending = FPSMode || InZoomMode();
    // When bending has just ended the method still runs once, to take the last bend off the spine.
    if (!spine || (!bending && spineBend == engine::Quat::identity())) return;
    // Removing the previous bend recovers the bare pose. Without this a bend of 4 degrees would be
    // 8 after the second frame.
    const engine::Quaternion pose = spine->localRotation.value() * engine::Quat::Inverse(spineBend);
    spineBend = engine::Quat::identity();
    if (bending) {
        engine::Camera* camera = engine::Camera::main();
        const float cameraPitch = camera ? camera->transform()->eulerAngles().x : 0.0f;
        // A pitch of 14 degrees bends the spine by 4 about its X axis; the main camera's pitch
        // goes about Z.
        spineBend = engine::Quat::Euler(currentYRot / kSpineBendDivisor, 0.0f, cameraPitch);
    }
    spine->localRotation = pose * spineBend;
}

void QOR_CameraBase::OnDisable() { Unsubscribe(); }

// Removes the handlers by their owner. They capture this rig, so they must not outlive it.
void QOR_CameraBase::Unsubscribe() {
    QOR_Controller* controller = followTargetQOR.get();
    if (!controller) return;
    controller->onTargetSet.UnsubscribeOwner(this);
    controller->onAbilityBeforeTarget.UnsubscribeOwner(this);
}

// Expects earlier subscriptions to be gone already, which OnDisable and ClearFollowTarget see to.
void QOR_CameraBase::IntegrateWithQOR() {
    engine::GameObject* target = FollowTarget();
    if (!enableQORIntegration || !target) return;
    QOR_Controller* controller = target->GetComponentInChildren<QOR_Controller>();
    // Stored before the null check, so a target without a controller also replaces the old
    // reference.
    followTargetQOR = controller;
    if (!controller) return;
    controller->onTargetSet.Subscribe([this](engine::GameObject* Target) { SetLockOnTarget(Target); }, this);
    controller->onAbilityBeforeTarget.Subscribe(
        [this](int AbilityID, bool Enabled) { QORAbilityBeforeTargetToggleHandler(AbilityID, Enabled); }, this);
}

bool QOR_CameraBase::IsInputAvailable(const std::string&) const {
    // The touch-input layer reads an axis it does not know as 0; no reading fails.
    return true;
}

void QOR_CameraBase::RotateCamera() {
    if (!enableRotation) return;
    if (rotationOnMouseHold && !QOR_InputManager::GetMouseButton(0) && !QOR_InputManager::GetMouseButton(1)) return;
    const auto axis = [this](const char* Name) {
        return IsInputAvailable(Name) ? QOR_InputManager::GetYAxis(Name) : 0.0f;
    };
    if (enableYRotation) {
        const float v = axis("RightStickVertical") + QOR_InputManager::GetYAxis("Mouse Y") * inputSensitivity;
        currentYRot += invertYAxis ? v : -v;
    }
    const float h = axis("RightStickHorizontal");
    currentXRot += (h + QOR_InputManager::GetXAxis("Mouse X")) * inputSensitivity;
    const float limit = InZoomMode() ? zoomClampAngle : clampAngle;
    // The angle is made signed before clamping: 350 becomes -10 and stays within a limit of 15,
    // whereas clamping 350 directly would throw the view to 15.
    currentYRot = engine::Mathf::Clamp(SignedAngle(currentYRot), -limit, limit);
    transform()->SetRotation(engine::Quat::Euler(currentYRot, currentXRot, 0.0f));
}

// Not a plain query: the first call with the key held stamps the start time, and a call with it
// released resets it to 0. Further calls in the same frame keep the stamp, so it may be asked
// repeatedly.
bool QOR_CameraBase::InZoomMode() {
    if (zoomKey != platform::KeyCode::None && QOR_InputManager::GetKey(zoomKey)) {
        if (zoomStartTime == 0.0f) zoomStartTime = engine::Time::time;
        return true;
    }
    zoomStartTime = 0.0f;
    return false;
}

void QOR_CameraBase::MoveCamera() {
    engine::GameObject* target = FollowTarget();
    if (!target) return;
    engine::Transform* rig = transform();
    const bool zoomed = InZoomMode();
    const engine::Vector3 offset = zoomed ? zoomTargetOffset : followTargetOffset;
    // The offset runs along the rig's own axes, so the goal swings around the target as the rig
    // turns.
    const engine::Vector3 goal =
        target->transform()->position() + rig->up() * offset.y + rig->forward() * offset.z + rig->right() * offset.x;
    // A zoom begun at 10.0 still eases at 10.3 and sits on its point at 10.5, so a moving
    // character cannot outrun the zoom speed.
    if (zoomed && engine::Time::time - zoomStartTime > kZoomSnapTime) {
        rig->SetPosition(goal);
        return;
    }
    const float speed = zoomed ? zoomInSpeed : cameraFollowSpeed;
    // Speed is in units per second: 120 allows 2.4 units in a frame of 0.02 seconds, and the step
    // stops at the goal.
    rig->SetPosition(engine::Vec::MoveTowards(rig->position(), goal, speed * engine::Time::deltaTime));
}

void QOR_CameraBase::LockOnTargetHandler() {
    if (engine::GameObject* target = lockOnTarget.get())
        transform()->LookAt(target->transform()->position() + lockOnTargetOffset);
}

void QOR_CameraBase::SetFollowTarget(engine::GameObject* NewFollowTarget) {
    if (NewFollowTarget == FollowTarget()) return;
    // Clearing first drops the handlers on the old controller before IntegrateWithQOR replaces the
    // reference to it.
    ClearFollowTarget();
    followTarget = NewFollowTarget;
    IntegrateWithQOR();
}

void QOR_CameraBase::ClearFollowTarget() {
    if (!FollowTarget()) return;
    followTarget = nullptr;
    // Must come before followTargetQOR is emptied, since Unsubscribe finds the controller through
    // it.
    Unsubscribe();
    followTargetQOR = nullptr;
}

void QOR_CameraBase::SetLockOnTarget(engine::GameObject* NewLockOnTarget) {
    if (!NewLockOnTarget || !NewLockOnTarget->activeInHierarchy()) ClearLockOnTarget();
    // An active object that is itself being followed is ignored, and the present lock stays.
    if (NewLockOnTarget != FollowTarget()) lockOnTarget = NewLockOnTarget;
}

void QOR_CameraBase::ClearLockOnTarget() {
    if (!lockOnTarget) return;
    // One last look at the target, then its angles are taken over, so the next RotateCamera goes
    // on from this view instead of jumping back to the input angles. The lock is emptied last
    // because the handler reads it.
    LockOnTargetHandler();
    TakeAnglesFrom(*transform());
    lockOnTarget = nullptr;
}

void QOR_CameraBase::TakeAnglesFrom(const engine::Transform& From) {
    const engine::Vector3 angles = From.localEulerAngles();
    currentXRot = angles.y;
    currentYRot = angles.x;
}

// While a target pick is pending the pitch is held but yaw still turns. The cursor changes from
// locked to confined so that it can move, and its visibility is passed back unchanged.
void QOR_CameraBase::QORAbilityBeforeTargetToggleHandler(int, bool Enabled) {
    enableYRotation = !Enabled;
    if (hideLockMouse)
        QOR_InputManager::SetCursor(Enabled ? CursorLockMode::Confined : CursorLockMode::Locked,
                                    QOR_InputManager::CursorVisible());
}

ENGINE_COMPONENT(QOR_CameraBase);

}  // namespace QORToolkit
