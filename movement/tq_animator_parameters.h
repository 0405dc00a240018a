#pragma once

namespace com::quillon::games {

// Animator parameter hashes the movement actions and their animation assets share.
struct tqAnimatorParameters {
    static const int AnimationSpeed;
    static const int HorizontalInput;
    static const int VerticalInput;
    static const int MoveSet_ID;
    static const int HorizontalVelocity;
    static const int IgnoreFalling;
};

}  // namespace com::quillon::games
