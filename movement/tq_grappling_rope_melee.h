#pragma once
#include "engine/core/ref.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_melee_combat_input.h"

namespace com::quillon::games {

// The rope that keeps the hero's melee attacks and blocking still while it aims.
class tqGrapplingRopeMelee : public tqGrapplingRope {
public:
    void SetAimingMode(bool enable, bool isCancled) override;

protected:
    void FindComponents() override;

    engine::Ref<tqMeleeCombatInput> meleeInput_;
};

}  // namespace com::quillon::games
