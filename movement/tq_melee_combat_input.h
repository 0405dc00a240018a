#pragma once
#include "movement/tq_third_person_input.h"

namespace com::quillon::games {

// The add-on's melee input layer. Its input order (move, sprint, crouch, strafe, jump and
// roll, then the attacks and blocking when the melee conditions hold) is the package's.
class tqMeleeCombatInput : public tqThirdPersonInput {
public:
    template <class F> void Fields(F& f) { tqThirdPersonInput::Fields(f); }
};

}  // namespace com::quillon::games
