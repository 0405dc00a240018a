/*
 * Hangs a character on a wall and moves it by setting its rigidbody velocity, with dragInfo.inDrag
 * as the switch between free and hanging. Update handles the buttons, FixedUpdate probes the wall
 * again and drives the body, and LateUpdate blends the hands. The ways off the wall all go through
 * ExitClimb, which gives gravity and the ground check back.
 */
#include "platform/third_person/climb_action.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/physics.h"
#include "engine/schedule/time.h"
#include "platform/touch_input/touch_input.h"

namespace third_person {

ENGINE_COMPONENT(ClimbAction);

using engine::Vec;
using engine::Vector3;

void ClimbAction::Start() { tpInput_ = GetComponent<ThirdPersonInput>(); }

bool ClimbAction::CheckWall(Vector3& point, Vector3& normal) const {
    const ThirdPersonController* cc = tpInput_ ? tpInput_->cc() : nullptr;
    // The probe height scales with the collider: a default height of 2.0 casts from 1.4 above the
    // transform's position, and 1.2 is used when there is no collider.
    const float chest = cc && cc->capsuleCollider() ? cc->colliderHeightDefault * 0.7f : 1.2f;
    const Vector3 forward = dragInfo.inDrag ? -dragInfo.normal : transform()->forward();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position() + Vector3(0.0f, chest, 0.0f), forward, hit, wallDistance,
                                  climbLayer, engine::QueryTriggerInteraction::Ignore))
        return false;
    point = hit.point;
    normal = hit.normal;
    return true;
}

void ClimbAction::Update() {
    ThirdPersonController* cc = tpInput_ ? tpInput_->cc() : nullptr;
    if (!cc || !cc->isInitialized() || cc->isDead()) return;
    if (!dragInfo.inDrag) {
        Vector3 point, normal;
        // The button test comes first, so the raycast runs only on a press, and customAction keeps
        // a climb from starting during another action.
        if (enterInput.GetButtonDown() && !cc->customAction && CheckWall(point, normal)) EnterClimb();
        return;
    }
    if (climbJumpInput.GetButtonDown()) {
        ClimbJump();
        return;
    }
    if (exitInput.GetButtonDown()) ExitClimb();
}

void ClimbAction::FixedUpdate() {
    if (!dragInfo.inDrag) return;
    ThirdPersonController* cc = tpInput_->cc();
    Vector3 point, normal;
    if (!CheckWall(point, normal)) {
        // A missed probe may mean the top, a side or the bottom. Climbing onto the top is tried
        // first, and letting go is the fallback.
        if (!ClimbUp()) ExitClimb();
        return;
    }
    dragInfo.normal = normal;
    dragInfo.position = point;
    const float h = platform::TouchInput::GetAxis(tpInput_->horizontalInput);
    const float v = platform::TouchInput::GetAxis(tpInput_->verticalInput);
    oldInput = v;
    // Up is laid into the wall's plane so that climbing follows a leaning wall. On a level surface
    // this projection has no length, and the finite check below turns any invalid result into
    // standing still.
    const Vector3 up = Vec::Normalize(Vec::ProjectOnPlane(Vec::up(), normal));
    const Vector3 side = Vec::Cross(normal, up);
    Vector3 velocity = (up * v - side * h) * climbSpeed;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z))
        velocity = Vector3(0.0f);
    if (engine::Rigidbody* body = cc->rigidbody()) body->SetVelocity(velocity);
    // The normal's height is dropped so the body stays upright on a leaning wall.
    transform()->SetRotation(engine::Quat::LookRotation(Vec::Normalize(Vector3(-normal.x, 0.0f, -normal.z))));
}

// Uses tpInput_ and its controller without checking them, so both must exist; Update tests them
// before calling. With customAction set, other actions that test it hold off until ExitClimb
// clears it.
void ClimbAction::EnterClimb() {
    ThirdPersonController* cc = tpInput_->cc();
    dragInfo.inDrag = true;
    cc->customAction = true;
    cc->disableCheckGround = true;
    cc->isGrounded = false;
    cc->isSprinting = false;
    cc->isJumping = false;
    if (engine::Rigidbody* body = cc->rigidbody()) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));
    }
    if (engine::Animator* anim = cc->animator(); anim && anim->runtimeAnimatorController())
        anim->CrossFadeInFixedTime("Climb", 0.2f);
    onEnterClimb.Invoke();
}

void ClimbAction::ExitClimb() {
    // Makes a repeated call do nothing, so onExitClimb is raised once per climb.
    if (!dragInfo.inDrag) return;
    ThirdPersonController* cc = tpInput_->cc();
    dragInfo.inDrag = false;
    cc->customAction = false;
    cc->disableCheckGround = false;
    if (engine::Rigidbody* body = cc->rigidbody()) body->SetUseGravity(true);
    if (engine::Animator* anim = cc->animator(); anim && anim->runtimeAnimatorController())
        anim->CrossFadeInFixedTime("Falling", 0.2f);
    onExitClimb.Invoke();
}

bool ClimbAction::ClimbUp() {
    if (platform::TouchInput::GetAxis(tpInput_->verticalInput) <= 0.1f) return false;
    const ThirdPersonController* cc = tpInput_->cc();
    const float chest = cc->capsuleCollider() ? cc->colliderHeightDefault * 0.7f : 1.2f;
    // With a chest height of 1.4 the ray starts 2.2 above the transform's position, shifted by
    // wallDistance towards the wall, and reaches 2.2 down, back to the height it started from.
    // Ground layers count too, since the top of a wall need not be climbable.
    const float above = chest + 0.8f;
    const Vector3 over = transform()->position() + Vec::up() * above - dragInfo.normal * wallDistance;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(over, Vec::down(), hit, above, climbLayer.value | cc->groundLayer.value,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    // Leaving the climb first restores gravity and raises onExitClimb before onClimbUp. The
    // velocity is then cleared so that climbing speed does not carry over onto the ledge.
    ExitClimb();
    transform()->SetPosition(hit.point);
    if (engine::Rigidbody* body = cc->rigidbody()) body->SetVelocity(Vector3(0.0f));
    onClimbUp.Invoke();
    return true;
}

void ClimbAction::ClimbJump() {
    const Vector3 away = dragInfo.normal;
    // Must precede the velocity, so the leap starts with gravity back on. A stored normal of (0,
    // 0, -1) and the default speeds give (0, 5, -4).
    ExitClimb();
    if (engine::Rigidbody* body = tpInput_->cc()->rigidbody())
        body->SetVelocity(away * climbJumpBackSpeed + Vec::up() * climbJumpUpSpeed);
    onClimbJump.Invoke();
}

void ClimbAction::LateUpdate() { ClimbHandIK(); }

void ClimbAction::ClimbHandIK() {
    ThirdPersonController* cc = tpInput_ ? tpInput_->cc() : nullptr;
    engine::Animator* anim = cc ? cc->animator() : nullptr;
    // Keeps running after release until the weight has faded to 0.
    if (!anim || (!dragInfo.inDrag && handIKWeight <= 0.0f)) return;
    const float target = dragInfo.inDrag ? 1.0f : 0.0f;
    // At the default rate of 6 per second, a full blend takes about a sixth of a second.
    handIKWeight = engine::Mathf::MoveTowards(handIKWeight, target, handIKSmooth * engine::Time::deltaTime);
    anim->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, handIKWeight);
    anim->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, handIKWeight);
    if (!dragInfo.inDrag) return;
    const Vector3 side = Vec::Cross(dragInfo.normal, Vec::up()) * 0.25f;
    anim->SetIKPosition(engine::AvatarIKGoal::LeftHand, dragInfo.position - side);
    anim->SetIKPosition(engine::AvatarIKGoal::RightHand, dragInfo.position + side);
}

}  // namespace third_person
