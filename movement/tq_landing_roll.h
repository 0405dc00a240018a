#pragma once
#include "engine/core/behaviour.h"

namespace com::quillon::games {

// The landing roll as the motor and the input see it: whether it may run and could start
// now, whether it runs, when it starts by itself, and the immunities it grants. Its
// animation and exit arrive with the action.
class tqLandingRoll : public engine::Behaviour {
public:
    // Rolls only when the ground is nearer than this.
    float maxActionGroundDistance = 2.5f;
    // Rolls by itself through the motor's air control.
    bool autoAction = true;
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;

    template <class F> void Fields(F& f) {
        f("maxActionGroundDistance", maxActionGroundDistance);
        f("autoAction", autoAction);
        f("noDamageWhileAction", noDamageWhileAction);
        f("noActiveRagdollWhileAction", noActiveRagdollWhileAction);
    }

    bool isAvailable = false;
    bool isOnAction = false;
    bool isActionAvailable = false;

    void Start() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    virtual void StartAction() { isOnAction = true; }
    virtual void FinishAction() { isOnAction = false; }
};

}  // namespace com::quillon::games
