/*
 * Moves a character made of a rigidbody and a capsule: it senses the ground, climbs steps, slides
 * on steep slopes, jumps, falls, rolls, and accounts for stamina and fall damage. `Init` must run
 * first, to cache the components and the capsule's standing shape. `UpdateMotor` then refreshes
 * the state each physics step in a fixed order; `MoveCharacter` sets the velocity on the ground
 * and `AirControl` sets it in the air, both following the smoothed copy of `input`. Non-finite
 * input and speeds are refused before they reach the rigidbody.
 */
#include "platform/third_person/third_person_motor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/physics.h"
#include "engine/schedule/time.h"

namespace third_person {

using engine::Mathf;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Time;
using engine::Vec;
using engine::Vector3;

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void ThirdPersonMotor::Init() {
    Character::Init();
    rigidbody_ = GetComponent<engine::Rigidbody>();
    capsule_ = GetComponent<engine::CapsuleCollider>();
    // The shape as it stands now is the base for every later resize, so it must be recorded before
    // the capsule is first lowered.
    if (capsule_) {
        colliderRadiusDefault = capsule_->radius();
        colliderHeightDefault = capsule_->height();
        colliderCenterDefault = capsule_->center();
    }
    currentStamina = maxStamina;
    // Starts the fall measurement at the spawn height; left at zero, a spawn below zero would
    // count height it never fell from.
    heightReached = transform()->position().y;
    isGrounded = true;
}

// Returns true when the caller must discard the value. `reported` is a latch held by the caller
// for each kind of value: the first bad one logs, later ones stay silent, and a finite one re-arms
// it.
bool ThirdPersonMotor::Refuse(bool finite, bool& reported, const char* what) {
    if (finite) {
        reported = false;
        return false;
    }
    if (!reported)
        engine::Debug::LogWarning(fmt::format("{}: {} is not finite; it is ignored", gameObject()->name, what));
    reported = true;
    return true;
}

void ThirdPersonMotor::TakeDamage(Damage damage) {
    if (IgnoreDamageRolling()) {
        // A protected roll loses no health, but a hit that asks for a ragdoll still causes one
        // unless that has its own exemption.
        if (damage.activeRagdoll && !IgnoreDamageActiveRagdollRolling()) ActiveRagdoll(damage);
        return;
    }
    Character::TakeDamage(damage);
}

bool ThirdPersonMotor::IgnoreDamageRolling() const { return isRolling && noDamageWhileRolling; }

bool ThirdPersonMotor::IgnoreDamageActiveRagdollRolling() const { return isRolling && noActiveRagdollWhileRolling; }

// The order matters. `CheckGround` settles `isGrounded` before the jump may override it, and
// `AirControl` then sees the velocity the jump has just set. `CheckStamina` renews the recovery
// delay before `StaminaRecovery` counts it down, so no stamina returns in a step spent sprinting
// with the stick moved.
void ThirdPersonMotor::UpdateMotor() {
    CheckHealth();
    HealthRecovery(Time::deltaTime);
    CheckStamina();
    CheckGround();
    ControlCapsuleHeight();
    ControlJumpBehaviour();
    AirControl();
    StaminaRecovery();
}

void ThirdPersonMotor::CheckGroundDistance() {
    if (!capsule_) return;
    const float radius = capsule_->radius();
    // The ray starts one radius above the feet, so ground that slightly overlaps them is still
    // below the origin. Subtracting the radius gives the gap: with radius 0.3, a hit at 0.35 means
    // 0.05.
    const Vector3 origin = transform()->position() + Vector3(0.0f, radius, 0.0f);
    float distance = groundDetectionDistance;
    groundFound_ = false;
    engine::RaycastHit hit;
    if (Physics::Raycast(origin, Vec::down(), hit, radius + groundDetectionDistance, groundLayer,
                         QueryTriggerInteraction::Ignore)) {
        distance = hit.distance - radius;
        groundNormal_ = hit.normal;
        groundFound_ = true;
    }
    // The sphere finds ground the ray misses at an edge; on ground under the feet it adds nothing.
    const bool underFeet = groundFound_ && distance <= groundMinDistance;
    if (!underFeet && Physics::SphereCast(origin, radius * 0.9f, Vec::down(), hit, groundDetectionDistance, groundLayer,
                                          QueryTriggerInteraction::Ignore)) {
        // A sphere of 0.9 radius starting one radius up travels 0.1 radius before touching flat
        // ground at the feet, so that much is not part of the gap.
        const float sphereDistance = hit.distance - radius * 0.1f;
        if (!groundFound_ || sphereDistance < distance) {
            distance = sphereDistance;
            // The ray's normal is preferred, because a sphere touching an edge can report a tilted
            // one and make flat ground look like a slope.
            if (!groundFound_) groundNormal_ = hit.normal;
        }
        groundFound_ = true;
    }
    groundDistance = std::max(0.0f, distance);
}

float ThirdPersonMotor::GroundAngle() const {
    if (!groundFound_) return 0.0f;
    return Vec::Angle(groundNormal_, Vec::up());
}

void ThirdPersonMotor::CheckGround() {
    CheckGroundDistance();
    if (disableCheckGround || isDead()) return;
    const bool wasGrounded = isGrounded;
    const float vy = rigidbody_ ? rigidbody_->velocity().y : 0.0f;
    // Once the delay is over, a jump overrides the ground test; otherwise the first rising steps,
    // still within `groundMinDistance`, would count as landed.
    const bool leaving = isJumping && jumpDelay_ <= 0.0f;
    if (!leaving && groundDistance <= groundMinDistance) {
        isGrounded = true;
    } else if (leaving || groundDistance >= groundMaxDistance || !wasGrounded) {
        isGrounded = false;
    }
    // Must come before the two updates below: it needs the previous step's `verticalVelocity`, as
    // contact may already have stopped the body, and the peak in `heightReached`, which is about
    // to be reset.
    if (isGrounded && !wasGrounded) CheckFallDamage();
    verticalVelocity = vy;
    if (isGrounded) heightReached = transform()->position().y;
    isSliding = isGrounded && !customAction && GroundAngle() > slopeLimit;
}

void ThirdPersonMotor::CheckFallDamage() {
    if (customAction || fallDamage == 0.0f || fallMinHeight == 0.0f) return;
    // Both values are negative when falling, so greater means slower: at -8 against a limit of -10
    // the landing is free.
    if (verticalVelocity > fallMinVerticalVelocity) return;
    // From a peak of 10 to the ground at 0 with a minimum of 6, 4 m count; at 10 per metre that is
    // 40. The cast drops any fraction.
    const float excess = (heightReached - transform()->position().y) - fallMinHeight;
    if (excess <= 0.0f) return;
    TakeDamage(SilentDamage(static_cast<int>(excess * fallDamage)));
}

void ThirdPersonMotor::ControlCapsuleHeight() {
    if (!capsule_) return;
    const bool low = isCrouching || isRolling;
    // Only on a change, so a shape another action gave the capsule (swimming) stays.
    if (low == capsuleLow_) return;
    capsuleLow_ = low;
    const float factor = low ? crouchHeightFactor : 1.0f;
    capsule_->SetHeight(colliderHeightDefault * factor);
    // The centre shrinks with the height so that the feet stay put: height 1.8 with centre 0.9 at
    // factor 0.5 becomes 0.9 with 0.45, and the bottom is at 0 both times.
    capsule_->SetCenter(Vector3(colliderCenterDefault.x, colliderCenterDefault.y * factor, colliderCenterDefault.z));
    capsule_->SetRadius(colliderRadiusDefault);
}

// True when an upward sphere cast meets nothing on `autoCrouchLayer`; ceilings on other layers do
// not count. The start point follows the current capsule height, so a crouched character probes
// from lower down than a standing one.
bool ThirdPersonMotor::CanExitCrouch() {
    if (!capsule_) return true;
    const float radius = capsule_->radius();
    const Vector3 origin = transform()->position() + Vector3(0.0f, capsule_->height() * 0.5f - radius, 0.0f);
    engine::RaycastHit hit;
    return !Physics::SphereCast(origin, radius * 0.9f, Vec::up(), hit, headDetect - radius * 0.1f, autoCrouchLayer,
                                QueryTriggerInteraction::Ignore);
}

void ThirdPersonMotor::SetCrouching(bool value) {
    isCrouching = value;
    // Standing up again does not bring the sprint back.
    if (value) isSprinting = false;
    if (engine::Animator* anim = animator(); anim && anim->runtimeAnimatorController())
        anim->SetBool("IsCrouching", value);
}

void ThirdPersonMotor::ControlJumpBehaviour() {
    if (!isJumping || !rigidbody_) return;
    // While the delay runs the character stays on the ground with `isJumping` set. The step that
    // uses up the delay still returns, so the push begins one step later.
    if (jumpDelay_ > 0.0f) {
        jumpDelay_ -= Time::deltaTime;
        return;
    }
    jumpCounter_ -= Time::deltaTime;
    if (jumpCounter_ <= 0.0f) {
        jumpCounter_ = 0.0f;
        isJumping = false;
    }
    Vector3 velocity = rigidbody_->velocity();
    // `jumpHeight` acts as an upward speed, set anew each step until `jumpCounter_` runs out: 4
    // held for 0.25 s lifts about 1 m, and the body then coasts higher. The step that ends the
    // jump still gets the push.
    velocity.y = jumpHeight;
    rigidbody_->SetVelocity(velocity);
    isGrounded = false;
}

void ThirdPersonMotor::AirControl() {
    // A jump still in its delay passes this test though grounded, because `MoveCharacter` stands
    // back as soon as `isJumping` is set.
    if ((isGrounded && !isJumping) || !rigidbody_ || disableCheckGround) return;
    const float y = transform()->position().y;
    if (y > heightReached) heightReached = y;
    const float dt = Time::deltaTime;
    inputSmooth = Vec::Lerp(inputSmooth, input, airSmooth * dt);
    if (lockMovement || customAction) return;
    Vector3 velocity = rigidbody_->velocity();
    const Vector3 target = Flat(Vec::ClampMagnitude(moveDirection, 1.0f)) * airSpeed;
    // With the stick at rest the horizontal velocity is left as it is, so a jump keeps its
    // momentum.
    if (Vec::SqrMagnitude(input) > 0.01f) {
        velocity.x = Mathf::Lerp(velocity.x, target.x, airSmooth * dt);
        velocity.z = Mathf::Lerp(velocity.z, target.z, airSmooth * dt);
    }
    // `limitFallVelocity` is a negative floor: with -15, a result of -15.1 is held at -15. The
    // extra pull waits until the jump's push is over.
    if (!isJumping) velocity.y = std::max(velocity.y + extraGravity * dt, limitFallVelocity);
    if (!Finite(velocity)) return;
    rigidbody_->SetVelocity(velocity);
    if (jumpAndRotate && Vec::SqrMagnitude(input) > 0.01f && !lockRotation) RotateToDirection(moveDirection);
}

void ThirdPersonMotor::CheckStamina() {
    if (!isSprinting) return;
    // Standing still with the sprint on costs nothing and does not renew the delay, so the delay
    // counts from the last step that really sprinted.
    if (Vec::SqrMagnitude(input) > 0.01f) {
        ReduceStamina(sprintStamina, true);
        currentStaminaRecoveryDelay = staminaRecoveryDelay;
    }
    if (currentStamina <= 0.0f) isSprinting = false;
}

void ThirdPersonMotor::ReduceStamina(float amount, bool accumulative) {
    if (!std::isfinite(amount)) return;
    // An accumulative amount is a rate per second: 10 at a step of 0.02 takes 0.2. Otherwise the
    // whole amount goes at once.
    currentStamina -= accumulative ? amount * Time::deltaTime : amount;
    if (currentStamina <= 0.0f) {
        currentStamina = 0.0f;
        isSprinting = false;
    }
}

void ThirdPersonMotor::StaminaRecovery() {
    if (currentStaminaRecoveryDelay > 0.0f) {
        currentStaminaRecoveryDelay -= Time::deltaTime;
        return;
    }
    if (currentStamina >= maxStamina) return;
    currentStamina = std::min(currentStamina + staminaRecovery * Time::deltaTime, maxStamina);
}

// True when no obstacle on `groundLayer` lies close ahead at mid-height, within the capsule radius
// plus half a metre.
bool ThirdPersonMotor::JumpFwdCondition() const {
    if (!capsule_) return true;
    const float radius = capsule_->radius();
    const Vector3 origin = transform()->position() + Vector3(0.0f, capsule_->height() * 0.5f, 0.0f);
    engine::RaycastHit hit;
    return !Physics::SphereCast(origin, radius * 0.5f, transform()->forward(), hit, radius + 0.5f, groundLayer,
                                QueryTriggerInteraction::Ignore);
}

bool ThirdPersonMotor::IsAnimatorTag(const std::string& tag) const {
    engine::Animator* anim = animator();
    if (!anim || !anim->runtimeAnimatorController()) return false;
    for (int layer = 0; layer < anim->layerCount(); ++layer) {
        if (anim->GetCurrentAnimatorStateInfo(layer).IsTag(tag)) return true;
        // The incoming state counts too, so a tag holds from the start of the blend into its
        // state.
        if (anim->IsInTransition(layer) && anim->GetNextAnimatorStateInfo(layer).IsTag(tag)) return true;
    }
    return false;
}

void ThirdPersonMotor::SetControllerMoveSpeed(const MovementSpeed& speed) {
    if (lockSetMoveSpeed) return;
    if (Refuse(speed.IsFinite() && std::isfinite(moveSpeed), badSpeedReported_, "the move speed")) {
        // Interpolating from a non-finite speed could not recover, so it restarts from zero; a
        // finite speed is kept when only the settings are bad.
        if (!std::isfinite(moveSpeed)) moveSpeed = 0.0f;
        return;
    }
    // Walking by default shifts each gear down by one, so a sprint then only runs. Crouching
    // overrides both.
    float target = speed.walkByDefault ? (isSprinting ? speed.runningSpeed : speed.walkSpeed)
                                       : (isSprinting ? speed.sprintSpeed : speed.runningSpeed);
    if (isCrouching) target = speed.walkSpeed;
    // Covers a share of the remaining gap each step: a smoothing of 6 at a step of 0.02 closes 12
    // percent of it.
    moveSpeed = Mathf::Lerp(moveSpeed, target, speed.movementSmooth * Time::deltaTime);
}

void ThirdPersonMotor::UpdateMoveDirection(const engine::Transform* reference) {
    if (Refuse(Finite(input), badInputReported_, "the move input")) input = Vector3(0.0f);
    const MovementSpeed& speed = currentSpeed();
    if (Vec::SqrMagnitude(input) <= 0.0001f) {
        moveDirection = Vec::Lerp(moveDirection, Vector3(0.0f), speed.movementSmooth * Time::deltaTime);
        return;
    }
    if (!reference) {
        moveDirection = Vector3(inputSmooth.x, 0.0f, inputSmooth.z);
        return;
    }
    // The forward axis is derived from the flattened right one, which stays level when the camera
    // pitches; a flattened forward would shrink to nothing when looking straight down.
    const Vector3 right = Vec::Normalize(Flat(reference->right()));
    const Vector3 forward = Vec::Cross(right, Vec::up());
    moveDirection = right * inputSmooth.x + forward * inputSmooth.z;
}

void ThirdPersonMotor::MoveCharacter(Vector3 direction) {
    if (!rigidbody_) return;
    if (Refuse(Finite(input), badInputReported_, "the move input")) input = Vector3(0.0f);
    const float dt = Time::deltaTime;
    // Done before the return below, so the smoothed input keeps following the stick in the air and
    // does not jump on landing.
    inputSmooth = Vec::Lerp(inputSmooth, input, currentSpeed().movementSmooth * dt);
    if (!isGrounded || isJumping || disableCheckGround) return;
    if (!Finite(direction)) direction = Vector3(0.0f);
    // Keeps diagonals from being faster: (1, 0, 1) has length 1.41 and is cut to 1, while shorter
    // directions keep their length.
    direction = Vec::ClampMagnitude(Flat(direction), 1.0f);
    Vector3 target = direction * moveSpeed;
    if (lockMovement || customAction) target = Vector3(0.0f);
    if (isRolling && !lockMovement && !customAction) target = Flat(transform()->forward()) * rollSpeed;
    Vector3 velocity = rigidbody_->velocity();
    bool stepping = false;
    // `target` is passed as both direction and result, so `StepAndSlope` has to finish reading the
    // direction before it writes the velocity.
    if (Vec::SqrMagnitude(target) > 0.0001f) StepAndSlope(target, target, stepping);
    // Gravity projected onto the ground plane points downhill. On a 60 degree slope its horizontal
    // part is 0.43, doubled to about 0.87 m/s.
    if (isSliding) target += Vec::ProjectOnPlane(Vec::down(), groundNormal_) * 2.0f;
    velocity.x = target.x;
    velocity.z = target.z;
    if (stepping) {
        velocity.y = std::max(velocity.y, target.y);
    } else if (groundDistance > 0.02f && !isSliding) {
        // Closes the gap within one step, which holds the character to the ground when walking
        // downhill: 0.05 at a step of 0.02 gives -2.5 m/s.
        velocity.y = -groundDistance / dt;
    } else {
        velocity.y = std::min(velocity.y, 0.0f);
    }
    if (Refuse(Finite(velocity), badVelocityReported_, "the move velocity")) return;
    rigidbody_->SetVelocity(velocity);
}

void ThirdPersonMotor::StepAndSlope(const Vector3& direction, Vector3& velocity, bool& stepping) {
    if (!capsule_) return;
    const Vector3 forward = Vec::Normalize(direction);
    const Vector3 position = transform()->position();
    const float reach = capsule_->radius() + stepOffsetDistance;
    const float top = stepOffsetMaxHeight + 0.05f;
    engine::RaycastHit hit;
    // Looks down from just above the highest allowed step, slightly ahead of the capsule. The top
    // of a higher ledge lies above the start of the ray, so it cannot be taken for a step.
    if (!Physics::Raycast(position + forward * reach + Vector3(0.0f, top, 0.0f), Vec::down(), hit, top + 0.1f,
                          groundLayer, QueryTriggerInteraction::Ignore))
        return;
    const float rise = hit.point.y - position.y;
    if (rise <= 0.02f) return;
    if (Vec::Angle(hit.normal, Vec::up()) <= slopeLimit) {
        stepping = true;
        // Climbs half the rise per step, capped at 6 m/s: at a step of 0.02, a rise of 0.1 gives
        // 2.5, while 0.3 would give 7.5 and is cut to 6.
        velocity.y = std::min(rise / Time::deltaTime * 0.5f, 6.0f);
        return;
    }
    const Vector3 wall = Flat(hit.normal);
    if (Vec::SqrMagnitude(wall) < 1e-6f) return;
    const Vector3 n = Vec::Normalize(wall);
    const float into = Vec::Dot(velocity, n);
    // A negative value means moving into the slope. Only that part is removed, so a slanted
    // approach glides along it, while a head-on (0, 0, 4) against normal (0, 0, -1) becomes zero.
    if (into < 0.0f) velocity -= n * into;
}

void ThirdPersonMotor::RotateToDirection(const Vector3& direction) {
    RotateToDirection(direction, currentSpeed().rotationSpeed);
}

void ThirdPersonMotor::RotateToDirection(Vector3 direction, float rotationSpeed) {
    direction = Flat(direction);
    // A direction with no horizontal part has no heading, so the present facing is kept.
    if (!Finite(direction) || Vec::SqrMagnitude(direction) < 1e-6f) return;
    const engine::Quaternion target = engine::Quat::LookRotation(Vec::Normalize(direction));
    const engine::Quaternion now = transform()->rotation();
    // The clamp stops a high speed or a long step from turning past the target; a speed of 10 at
    // 0.02 turns a fifth of the remaining angle.
    transform()->SetRotation(engine::Quat::Slerp(now, target, Mathf::Clamp01(rotationSpeed * Time::deltaTime)));
}

std::string ThirdPersonMotor::DebugInfo(const std::string& additionalText) {
    return fmt::format(
        "health {:.0f}/{} stamina {:.1f}/{:.0f}\ngrounded {} distance {:.2f} angle {:.1f}\nspeed {:.2f} input "
        "({:.2f}, {:.2f})\nsprinting {} strafing {} crouching {} rolling {} jumping {} sliding {} custom {}\n{}",
        currentHealth, maxHealth, currentStamina, maxStamina, isGrounded, groundDistance, GroundAngle(), moveSpeed,
        input.x, input.z, isSprinting, isStrafing, isCrouching, isRolling, isJumping, isSliding, customAction,
        additionalText);
}

}  // namespace third_person
