#pragma once
#include "engine/core/behaviour.h"

namespace com::quillon::games {

// The grappling rope as the motor and the hub see it: whether it may run, whether it is
// aiming, throwing or pulling, the immunities it grants while pulling, and its stop. The
// rope itself arrives with the action.
class tqGrapplingRope : public engine::Behaviour {
public:
    bool noDamageOnAction = false;
    bool noRagdollOnAction = false;

    template <class F> void Fields(F& f) {
        f("noDamageOnAction", noDamageOnAction);
        f("noRagdollOnAction", noRagdollOnAction);
    }

    bool isAvailable = false;
    bool isOnAction = false;
    bool isOnMoveAction = false;

    void Start() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    // Lets go of the rope at once.
    virtual void Interrupt();
};

}  // namespace com::quillon::games
