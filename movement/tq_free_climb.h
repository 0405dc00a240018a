#pragma once
#include "platform/third_person/climb_action.h"

namespace com::quillon::games {

// The package's climbing with the switch the hub turns off while the hero is scaled. The
// add-on's climbing rules arrive with the action.
class tqFreeClimb : public third_person::ClimbAction {
public:
    bool isAvailable = true;

    template <class F> void Fields(F& f) {
        ClimbAction::Fields(f);
        f("isAvailable", isAvailable);
    }

    // The hero hangs on a wall.
    bool IsOnAction() const { return dragInfo.inDrag; }
    // Lets go of the wall at once.
    virtual void Interrupt();
};

}  // namespace com::quillon::games
