#pragma once
#include "engine/core/behaviour.h"

namespace com::quillon::games {

enum class FreeFlyingState { None, Flying, HardLanding };

// Free flying as the motor sees it: whether it may run, whether it runs, its state and the
// immunities it grants. The flight itself arrives with the action.
class tqFreeFlying : public engine::Behaviour {
public:
    bool noDamageOnAction = false;
    bool noRagdollOnAction = false;
    bool noDamageOnEscape = true;
    bool noRagdolOnEscape = true;
    bool noDamageOnSprintRoll = true;
    bool noRagdollOnSprintRoll = true;

    template <class F> void Fields(F& f) {
        f("noDamageOnAction", noDamageOnAction);
        f("noRagdollOnAction", noRagdollOnAction);
        f("noDamageOnEscape", noDamageOnEscape);
        f("noRagdolOnEscape", noRagdolOnEscape);
        f("noDamageOnSprintRoll", noDamageOnSprintRoll);
        f("noRagdollOnSprintRoll", noRagdollOnSprintRoll);
    }

    bool isAvailable = false;
    bool isOnAction = false;
    FreeFlyingState flyingState = FreeFlyingState::None;
    bool isFlyingEscape = false;
    bool isFlyingSprintRoll = false;

    void Start() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual FreeFlyingState FlyingState() const { return flyingState; }
    bool IsOnAction() const { return isOnAction; }
    bool IsFlyingEscape() const { return isFlyingEscape; }
    bool IsFlyingSprintRoll() const { return isFlyingSprintRoll; }
};

}  // namespace com::quillon::games
