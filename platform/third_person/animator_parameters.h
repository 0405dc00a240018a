#pragma once

namespace third_person {

// Hashes of the animator parameters the character layers drive, computed once.
struct AnimatorParameters {
    static const int InputHorizontal;
    static const int InputVertical;
    static const int InputMagnitude;
    static const int IsGrounded;
    static const int IsStrafing;
    static const int IsSprinting;
    static const int IsSliding;
    static const int IsCrouching;
    static const int IsDead;
    static const int GroundDistance;
    static const int VerticalVelocity;
    static const int ActionState;
    static const int IsBlocking;
    static const int WeakAttack;
    static const int StrongAttack;
    static const int AttackID;
};

}  // namespace third_person
