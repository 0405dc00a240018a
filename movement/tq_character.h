#pragma once
#include "movement/tq_health_controller.h"

namespace com::quillon::games {

// The add-on's character layer: the place the motor's layer builds on.
class tqCharacter : public tqHealthController {
public:
    template <class F> void Fields(F& f) { tqHealthController::Fields(f); }
};

}  // namespace com::quillon::games
