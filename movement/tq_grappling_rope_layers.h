#pragma once
#include "engine/core/ref.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_melee_combat_input.h"
#include "movement/tq_shooter_melee_input.h"

namespace com::quillon::games {

// The rope on a hero without combat inputs to hold.
class tqGrapplingRopeBasic : public tqGrapplingRope {};

// The rope that keeps the hero's melee attacks and blocking still while it aims.
class tqGrapplingRopeMelee : public tqGrapplingRope {
public:
    void SetAimingMode(bool enable, bool isCancled) override;

protected:
    void FindComponents() override;

    engine::Ref<tqMeleeCombatInput> meleeInput_;
};

// The rope that also keeps the hero's guns still while it aims.
class tqGrapplingRopeShooter : public tqGrapplingRopeMelee {
public:
    void SetAimingMode(bool enable, bool isCancled) override;

protected:
    void FindComponents() override;

    engine::Ref<tqShooterMeleeInput> shooterInput_;
};

}  // namespace com::quillon::games
