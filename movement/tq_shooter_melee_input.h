#pragma once
#include "movement/tq_melee_combat_input.h"

namespace com::quillon::games {

// The hero's input component: while free flying, the arms take the flying poses.
class tqShooterMeleeInput : public tqMeleeCombatInput {
public:
    template <class F> void Fields(F& f) { tqMeleeCombatInput::Fields(f); }

    void InputHandle() override;

private:
    bool flyingPose_ = false;
};

}  // namespace com::quillon::games
