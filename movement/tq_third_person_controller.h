#pragma once
#include "movement/tq_third_person_animator.h"

namespace com::quillon::games {

// The hero's character component with the movement actions. The package's crouch and
// turning rules are the add-on's own, so only the motor's layer changes them.
class tqThirdPersonController : public tqThirdPersonAnimator {
public:
    template <class F> void Fields(F& f) { tqThirdPersonAnimator::Fields(f); }
};

}  // namespace com::quillon::games
