/*
 * Groups the numbers of one speed profile; tqFreeFlying fills its profiles by position, so the
 * member order must stay as it is.
 */
#pragma once

namespace com::quillon::games {

// One speed profile of free flying.
struct tqFreeFlyingSpeed {
    float movementSmooth = 10.0f;
    float moveSpeed = 6.0f;
    float rotationSpeed = 4.0f;
    float rollingSensitivity = 15.0f;

    template <class F> void Fields(F& f) {
        f("movementSmooth", movementSmooth);
        f("moveSpeed", moveSpeed);
        f("rotationSpeed", rotationSpeed);
        f("rollingSensitivity", rollingSensitivity);
    }
};

}  // namespace com::quillon::games
