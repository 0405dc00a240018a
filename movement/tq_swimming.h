#pragma once
#include "platform/third_person/swim_action.h"

namespace com::quillon::games {

// The package's swimming on the hero, as the motor reports it. The add-on's swimming
// rules arrive with the action.
class tqSwimming : public third_person::SwimAction {
public:
    template <class F> void Fields(F& f) { SwimAction::Fields(f); }
};

}  // namespace com::quillon::games
