#pragma once
#include "engine/core/behaviour.h"

namespace app {

// Offers every ability of its character's combat controller to the ability's own gate once a
// frame, so a headless scene casts what its input script triggers.
class AbilityCaster : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void Update() override;
};

}  // namespace app
