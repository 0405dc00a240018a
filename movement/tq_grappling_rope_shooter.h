#pragma once
#include "engine/core/ref.h"
#include "movement/tq_grappling_rope_melee.h"
#include "movement/tq_shooter_melee_input.h"

namespace com::quillon::games {

// The rope that also keeps the hero's guns still while it aims.
class tqGrapplingRopeShooter : public tqGrapplingRopeMelee {
public:
    void SetAimingMode(bool enable, bool isCancled) override;

protected:
    void FindComponents() override;

    engine::Ref<tqShooterMeleeInput> shooterInput_;
};

}  // namespace com::quillon::games
