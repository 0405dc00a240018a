#pragma once
#include "engine/core/ref.h"
#include "movement/tq_third_person_motor.h"
#include "platform/third_person/shooter_melee_input.h"

namespace com::quillon::games {

// The hero's input with the movement actions: jumping belongs to the multi-jump once the
// hero carries one, the roll input starts a landing roll when one is in reach, and free
// flying and swimming keep their hold on the basic input. Like the motor's layers, it
// stacks above the package's whole input chain.
class tqThirdPersonInput : public third_person::ShooterMeleeInput {
public:
    template <class F> void Fields(F& f) { ShooterMeleeInput::Fields(f); }

    // The hero's motor with the actions; null on a plain package character.
    tqThirdPersonMotor* motor() const { return motor_.get(); }

    void Start() override;
    void SetLockBasicInput(bool value) override;
    void JumpInput() override;
    bool RollConditions() override;
    void RollInput() override;

protected:
    engine::Ref<tqThirdPersonMotor> motor_;
};

}  // namespace com::quillon::games
