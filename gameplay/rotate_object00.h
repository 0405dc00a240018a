#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// A model turned by a finger drag: the first movement of a drag sets the spin, which fades
// while the finger keeps moving and stops when it rests or lifts.
class RotateObject00 : public engine::Behaviour {
public:
    float speed = 1.0f;
    float slowDownRate = 0.5f;
    bool isRotating = false;
    float currentSpeed = 0.0f;

    template <class F> void Fields(F& f) {
        f("speed", speed);
        f("slowDownRate", slowDownRate);
        f("isRotating", isRotating);
        f("currentSpeed", currentSpeed);
    }

    void Update() override;
};

}  // namespace gameplay
