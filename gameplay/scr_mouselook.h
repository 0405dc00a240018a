#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace gameplay {

// Turns its object with the mouse axes.
class scr_mouselook : public engine::Behaviour {
public:
    engine::Vector2 rotation{0.0f};
    float speed = 3.0f;

    template <class F> void Fields(F& f) {
        f("rotation", rotation);
        f("speed", speed);
    }

    void Update() override;
};

}  // namespace gameplay
