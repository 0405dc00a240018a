#pragma once
#include "movement/tq_third_person_motor.h"

namespace com::quillon::games {

// The add-on's animator layer. The package's enable hook and input reset already do what
// the add-on asks of them: register the state listeners when the state table exists, and
// put sprinting, sliding, crouching, ground distance and input at rest, grounded.
class tqThirdPersonAnimator : public tqThirdPersonMotor {
public:
    template <class F> void Fields(F& f) { tqThirdPersonMotor::Fields(f); }
};

}  // namespace com::quillon::games
