#pragma once
#include "platform/third_person/third_person_animator.h"

namespace third_person {

// The character component of a third-person hero: locomotion, turning and the moves the
// input asks for. Its scene start runs `Init`; the input drives it every frame and step.
class ThirdPersonController : public ThirdPersonAnimator {
public:
    template <class F> void Fields(F& f) { ThirdPersonAnimator::Fields(f); }

    void Start() override;

    virtual void ControlLocomotionType();
    virtual void ControlRotationType();
    // Toggles crouching: stands up when there is head room, else crouches.
    virtual void Crouch();
    // Keeps the character crouched under a low ceiling while `autoCrouch` is set.
    virtual void AutoCrouch();
    // Sprint asked (`value`) this frame: see `useContinuousSprint`.
    virtual void Sprint(bool value);
    virtual void Strafe();
    virtual void Jump(bool consumeStamina = false);
    virtual void Roll();
    virtual bool JumpConditions() const;
};

}  // namespace third_person
