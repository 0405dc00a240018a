#pragma once
#include "platform/third_person/third_person_motor.h"

namespace third_person {

// Drives the character's animator parameters from the motor each frame.
class ThirdPersonAnimator : public ThirdPersonMotor {
public:
    template <class F> void Fields(F& f) { ThirdPersonMotor::Fields(f); }

    // The enable hook: registers the animator-state listeners of the state table.
    void OnEnable() override;
    virtual void UpdateAnimator();
    virtual void UpdateAnimatorParameters();
    // Input parameters at rest, grounded.
    virtual void ResetInputAnimatorParameters();
    // The animator's move-speed parameters from the motor's speeds.
    void SetAnimatorMoveSpeed(const MovementSpeed& speed);
    void RegisterAnimatorStateListeners();

protected:
    bool HasAnimatorStateTable() const;
};

}  // namespace third_person
