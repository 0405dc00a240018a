/*
 * Ties the movement actions to the hero's motor. Init caches the action components, small queries
 * combine their presence, availability and running state, and the IgnoreDamage family joins those
 * queries with each action's own settings. TakeDamage, the air and ground steps and the capsule
 * control consult them around the calls to tqCharacter, so a running action can replace or correct
 * the package's result. Fall damage is worked out from heightReached and verticalVelocity, which a
 * hard flying landing resets, and is dealt through TakeDamage.
 */
#include "movement/tq_third_person_motor.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_free_flying.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_landing_roll.h"
#include "movement/tq_multi_jump.h"
#include "movement/tq_swimming.h"

namespace com::quillon::games {

using engine::Vec;
using engine::Vector3;

namespace {

// A whole number with thousands separated by commas.
std::string Grouped(long value) {
    const std::string digits = std::to_string(std::labs(value));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1234567 gets one with 6 and
        // one with 3 to go, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

}  // namespace

void tqThirdPersonMotor::Init() {
    tqCharacter::Init();
    // An action missing on the hero leaves a null reference here, which the queries below answer
    // with false; one added later is not seen until Init runs again.
    ephFreeFlying = GetComponent<tqFreeFlying>();
    ephGrapplingRope = GetComponent<tqGrapplingRope>();
    ephLandingRoll = GetComponent<tqLandingRoll>();
    ephMultiJump = GetComponent<tqMultiJump>();
    vephFreeClimb = GetComponent<tqFreeClimb>();
    vephSwimming = GetComponent<tqSwimming>();
}

bool tqThirdPersonMotor::IsFreeFlyingAvailable() const { return ephFreeFlying && ephFreeFlying->IsAvailable(); }

bool tqThirdPersonMotor::IsFreeFlyingOnAction() const { return IsFreeFlyingAvailable() && ephFreeFlying->isOnAction; }

// Landing is read from the flying state, so isOnAction need not be set.
bool tqThirdPersonMotor::IsFreeFlyingOnLanding() const {
    return IsFreeFlyingAvailable() && ephFreeFlying->FlyingState() == FreeFlyingState::HardLanding;
}

bool tqThirdPersonMotor::IsGrapplingRopeAvailable() const {
    return ephGrapplingRope && ephGrapplingRope->IsAvailable();
}

bool tqThirdPersonMotor::IsGrapplingRopeOnAction() const {
    return IsGrapplingRopeAvailable() && ephGrapplingRope->isOnAction;
}

bool tqThirdPersonMotor::IsGrapplingRopeOnMoveAction() const {
    return IsGrapplingRopeAvailable() && ephGrapplingRope->isOnMoveAction;
}

bool tqThirdPersonMotor::IsLandingRollAvailable() const { return ephLandingRoll && ephLandingRoll->IsAvailable(); }

bool tqThirdPersonMotor::IsLandingRollOnAction() const {
    return IsLandingRollAvailable() && ephLandingRoll->isOnAction;
}

bool tqThirdPersonMotor::IsMultiJumpAvailable() const { return ephMultiJump && ephMultiJump->IsAvailable(); }

bool tqThirdPersonMotor::IsVFreeClimbOnAction() const { return vephFreeClimb && vephFreeClimb->IsOnAction(); }

bool tqThirdPersonMotor::IsVSwimmingInWater() const { return vephSwimming && vephSwimming->inTheWater; }

bool tqThirdPersonMotor::IsVSwimmingOnAction() const { return vephSwimming && vephSwimming->isSwimming; }

bool tqThirdPersonMotor::IsVSwimmingUnderWater() const { return vephSwimming && vephSwimming->isUnderWater; }

bool tqThirdPersonMotor::IgnoreDamageLandingRoll() {
    return IsLandingRollOnAction() && ephLandingRoll->noDamageWhileAction;
}

bool tqThirdPersonMotor::IgnoreDamageActiveRagdollLandingRoll() {
    return IsLandingRollOnAction() && ephLandingRoll->noActiveRagdollWhileAction;
}

bool tqThirdPersonMotor::IgnoreDamageFreeFlying() { return IsFreeFlyingOnAction() && ephFreeFlying->noDamageOnAction; }

bool tqThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlying() {
    return IsFreeFlyingOnAction() && ephFreeFlying->noRagdollOnAction;
}

// Escape and sprint roll have their own settings, so they can spare damage even when
// noDamageOnAction is off.
bool tqThirdPersonMotor::IgnoreDamageFreeFlyingEscape() {
    return IsFreeFlyingOnAction() && ephFreeFlying->IsFlyingEscape() && ephFreeFlying->noDamageOnEscape;
}

bool tqThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlyingEscape() {
    return IsFreeFlyingOnAction() && ephFreeFlying->IsFlyingEscape() && ephFreeFlying->noRagdolOnEscape;
}

bool tqThirdPersonMotor::IgnoreDamageFreeFlyingSprintRoll() {
    return IsFreeFlyingOnAction() && ephFreeFlying->IsFlyingSprintRoll() && ephFreeFlying->noDamageOnSprintRoll;
}

bool tqThirdPersonMotor::IgnoreDamageActiveRagdollFreeFlyingSprintRoll() {
    return IsFreeFlyingOnAction() && ephFreeFlying->IsFlyingSprintRoll() && ephFreeFlying->noRagdollOnSprintRoll;
}

// Tests the move action, so a rope that is on action without its move action spares nothing.
bool tqThirdPersonMotor::IgnoreDamageGrapplingRope() {
    return IsGrapplingRopeOnMoveAction() && ephGrapplingRope->noDamageOnAction;
}

bool tqThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingRope() {
    return IsGrapplingRopeOnMoveAction() && ephGrapplingRope->noRagdollOnAction;
}

bool tqThirdPersonMotor::IgnoresDamage() {
    return IgnoreDamageRolling() || IgnoreDamageLandingRoll() || IgnoreDamageFreeFlying() ||
           IgnoreDamageFreeFlyingEscape() || IgnoreDamageFreeFlyingSprintRoll() || IgnoreDamageGrapplingRope();
}

bool tqThirdPersonMotor::IgnoresActiveRagdoll() {
    return IgnoreDamageActiveRagdollRolling() || IgnoreDamageActiveRagdollLandingRoll() ||
           IgnoreDamageActiveRagdollFreeFlying() || IgnoreDamageActiveRagdollFreeFlyingEscape() ||
           IgnoreDamageActiveRagdollFreeFlyingSprintRoll() || IgnoreDamageActiveRagdollGrapplingRope();
}

void tqThirdPersonMotor::TakeDamage(third_person::Damage damage) {
    // Health and ragdoll are decided apart: a hit that costs no health can still start a ragdoll,
    // even on a dead hero, while a hit that does count only loses its ragdoll flag when that is
    // ignored.
    if (currentHealth <= 0.0f || IgnoresDamage()) {
        if (damage.activeRagdoll && !IgnoresActiveRagdoll()) ActiveRagdoll(damage);
        return;
    }
    if (damage.activeRagdoll && IgnoresActiveRagdoll()) damage.activeRagdoll = false;
    tqCharacter::TakeDamage(damage);
}

bool tqThirdPersonMotor::ShouldStartLandingRoll() const {
    // Falling speeds are negative, so with fallMinVerticalVelocity at -10 a fall at -12 qualifies
    // and one at -8 does not; the ground must be farther than groundMinDistance and nearer than
    // the roll's reach.
    return IsLandingRollAvailable() && ephLandingRoll->autoAction && !isGrounded &&
           verticalVelocity <= fallMinVerticalVelocity && groundDistance > groundMinDistance &&
           groundDistance < ephLandingRoll->maxActionGroundDistance;
}

void tqThirdPersonMotor::AirControl() {
    if (ShouldStartLandingRoll()) {
        // The roll takes the place of the package's air control for this call.
        ephLandingRoll->StartAction();
    } else {
        tqCharacter::AirControl();
    }
    // A hard landing of free flying never counts as a fall.
    if (IsFreeFlyingOnLanding()) heightReached = transform()->position().y;
}

void tqThirdPersonMotor::CheckGround() {
    tqCharacter::CheckGround();
    // Comes after the base call so that it overrides whatever vertical velocity that left.
    if (IsFreeFlyingOnLanding()) verticalVelocity = 0.0f;
}

void tqThirdPersonMotor::CheckGroundDistance() {
    if (isDead() || !capsuleCollider()) return;
    tqCharacter::CheckGroundDistance();
}

void tqThirdPersonMotor::ControlCapsuleHeight() {
    // Free flying shapes the capsule itself.
    if (IsFreeFlyingOnAction()) return;
    tqCharacter::ControlCapsuleHeight();
}

void tqThirdPersonMotor::ResetStamina() { currentStamina = maxStamina; }

void tqThirdPersonMotor::ResetCapsule() {
    engine::CapsuleCollider* capsule = capsuleCollider();
    if (!capsule) return;
    capsule->SetCenter(colliderCenterDefault);
    capsule->SetRadius(colliderRadiusDefault);
    capsule->SetHeight(colliderHeightDefault);
}

void tqThirdPersonMotor::RotateToDirection(Vector3 direction, bool immediate) {
    if (customAction || ragdolled || isSliding || (!isGrounded && !jumpAndRotate)) return;
    direction.y = 0.0f;
    // NaN compares false with everything, so it would slip past the length test below.
    if (!std::isfinite(Vec::SqrMagnitude(direction))) return;
    // A direction straight up or down has no yaw; the hero's own forward stands in, and if that is
    // vertical too nothing turns.
    if (Vec::SqrMagnitude(direction) < 1e-6f) {
        direction = transform()->forward();
        direction.y = 0.0f;
        if (Vec::SqrMagnitude(direction) < 1e-6f) return;
    }
    if (!immediate) {
        ThirdPersonMotor::RotateToDirection(direction, currentSpeed().rotationSpeed);
        return;
    }
    transform()->SetRotation(engine::Quat::LookRotation(Vec::Normalize(direction)));
}

bool tqThirdPersonMotor::CanExitCrouch(bool checkByForce) {
    // Head room is checked only when the hero is not crouching or the check is forced.
    if (isCrouching && !checkByForce) return true;
    return ThirdPersonMotor::CanExitCrouch();
}

void tqThirdPersonMotor::EPHCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity) {
    // A zero fallMinHeight or fallDamage turns fall damage off.
    if (verticalVelocity > fallMinVerticalVelocity || fallMinHeight == 0.0f || customAction || fallDamage == 0.0f)
        return;
    const float excess = (heightReached - transform()->position().y) - fallMinHeight;
    if (excess <= 0.0f) return;
    // Having reached 12 and landed at 2 with fallMinHeight 4 and fallDamage 10, the excess is 6
    // and the damage 60; the cast drops fractions, so an excess of 0.05 gives 0.
    TakeDamage(third_person::SilentDamage(static_cast<int>(excess * fallDamage)));
}

std::string tqThirdPersonMotor::DebugInfo(const std::string& additionalText) {
    // Unscaled time keeps the rate true under slow motion, and a zero frame time shows 0 instead
    // of dividing by it.
    const float frame = engine::Time::unscaledDeltaTime;
    const long fps = frame > 0.0f ? std::lround(1.0f / frame) : 0;
    return tqCharacter::DebugInfo(fmt::format(
        "{} fps\nflying {} on landing {} rope {} moving {} roll {} climb {} swim {} under water {}\nheight reached "
        "{:.2f} vertical velocity {:.1f}\n{}",
        Grouped(fps), IsFreeFlyingOnAction(), IsFreeFlyingOnLanding(), IsGrapplingRopeOnAction(),
        IsGrapplingRopeOnMoveAction(), IsLandingRollOnAction(), IsVFreeClimbOnAction(), IsVSwimmingOnAction(),
        IsVSwimmingUnderWater(), heightReached, verticalVelocity, additionalText));
}

}  // namespace com::quillon::games
