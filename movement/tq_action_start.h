#pragma once
#include "engine/schedule/routine.h"

namespace engine {
class Behaviour;
}

namespace com::quillon::games {

// The start every movement action shares: it waits for the end of the first frame, so the
// motor and the input have initialised, then the action may run when the hero has the
// add-on's input and may not when it lacks it.
class tqActionStart {
public:
    static engine::Routine FindInput(engine::Behaviour& action, bool& isAvailable);
};

}  // namespace com::quillon::games
