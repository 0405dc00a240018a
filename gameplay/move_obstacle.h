#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// Spins its object in place about its own vertical axis, `speed` degrees a second.
class moveObstacle : public engine::Behaviour {
public:
    float speed = 5.0f;

    template <class F> void Fields(F& f) { f("speed", speed); }

    void Update() override;
};

}  // namespace gameplay
