#pragma once
#include "engine/core/behaviour.h"

namespace com::quillon::games {

// The multi-jump as the motor and the input see it: once a hero carries it, jumping is
// its business, not the package's. The jumps themselves arrive with the action.
class tqMultiJump : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    bool isAvailable = false;

    void Start() override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
};

}  // namespace com::quillon::games
