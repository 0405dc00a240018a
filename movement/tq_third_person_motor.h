#pragma once
#include <string>

#include "engine/core/ref.h"
#include "movement/tq_character.h"

namespace com::quillon::games {

class tqFreeClimb;
class tqFreeFlying;
class tqGrapplingRope;
class tqLandingRoll;
class tqMultiJump;
class tqSwimming;

// The hero's motor with the movement actions: it holds the action found on the hero for
// each kind, answers whether each may run and runs, and spares the hero damage, falls and
// ground rules while an action owns the body. Every answer is false for a missing action.
class tqThirdPersonMotor : public tqCharacter {
public:
    engine::Ref<tqFreeFlying> ephFreeFlying;
    engine::Ref<tqGrapplingRope> ephGrapplingRope;
    engine::Ref<tqLandingRoll> ephLandingRoll;
    engine::Ref<tqMultiJump> ephMultiJump;
    engine::Ref<tqFreeClimb> vephFreeClimb;
    engine::Ref<tqSwimming> vephSwimming;

    template <class F> void Fields(F& f) { tqCharacter::Fields(f); }

    bool IsFreeFlyingAvailable() const;
    bool IsFreeFlyingOnAction() const;
    bool IsFreeFlyingOnLanding() const;
    bool IsGrapplingRopeAvailable() const;
    bool IsGrapplingRopeOnAction() const;
    bool IsGrapplingRopeOnMoveAction() const;
    bool IsLandingRollAvailable() const;
    bool IsLandingRollOnAction() const;
    bool IsMultiJumpAvailable() const;
    bool IsVFreeClimbOnAction() const;
    bool IsVSwimmingInWater() const;
    bool IsVSwimmingOnAction() const;
    bool IsVSwimmingUnderWater() const;
    bool JumpFwdCondition() const { return ThirdPersonMotor::JumpFwdCondition(); }

    virtual bool IgnoreDamageLandingRoll();
    virtual bool IgnoreDamageActiveRagdollLandingRoll();
    virtual bool IgnoreDamageFreeFlying();
    virtual bool IgnoreDamageActiveRagdollFreeFlying();
    virtual bool IgnoreDamageFreeFlyingEscape();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingEscape();
    virtual bool IgnoreDamageFreeFlyingSprintRoll();
    virtual bool IgnoreDamageActiveRagdollFreeFlyingSprintRoll();
    virtual bool IgnoreDamageGrapplingRope();
    virtual bool IgnoreDamageActiveRagdollGrapplingRope();
    virtual void ResetStamina();
    using ThirdPersonMotor::RotateToDirection;
    // Turns about the vertical axis toward `direction`; `immediate` sets the yaw at once.
    virtual void RotateToDirection(engine::Vector3 direction, bool immediate);
    using ThirdPersonMotor::CanExitCrouch;
    // Head room to stand up; a crouching hero may always stand unless `checkByForce`.
    virtual bool CanExitCrouch(bool checkByForce);
    // Fall damage for a fall below `fallMinVerticalVelocity` from above `fallMinHeight`.
    virtual void EPHCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity);

    void Init() override;
    void TakeDamage(third_person::Damage damage) override;
    void AirControl() override;
    void CheckGround() override;
    void CheckGroundDistance() override;
    void ControlCapsuleHeight() override;
    std::string DebugInfo(const std::string& additionalText = "") override;

    // The capsule back at its default centre, radius and height.
    void ResetCapsule();

private:
    bool IgnoresDamage();
    bool IgnoresActiveRagdoll();
    bool ShouldStartLandingRoll() const;
};

}  // namespace com::quillon::games
