#pragma once
#include "engine/core/behaviour.h"

namespace world {

// Points the character's range watch at the hero when it is shown.
class NPCAIStarter : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void OnEnable() override;
};

}  // namespace world
