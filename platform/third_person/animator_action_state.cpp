/*
 * Lets an animation state switch control flags on a motor, with entry and exit both passing
 * through Apply, which does nothing until Register has supplied a motor.
 */
#include "platform/third_person/animator_action_state.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "platform/third_person/third_person_motor.h"

namespace third_person {

ENGINE_ASSET(AnimatorActionState);

void AnimatorActionState::Register(ThirdPersonMotor* motor) { motor_ = motor; }

void AnimatorActionState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) { Apply(true); }

void AnimatorActionState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) { Apply(false); }

void AnimatorActionState::Apply(bool on) {
    ThirdPersonMotor* motor = motor_.get();
    if (!motor) return;
    // Unticked flags are left untouched. A ticked one is written false on exit, whatever value it
    // held before the state was entered.
    if (customAction) motor->customAction = on;
    if (lockMovement) motor->lockMovement = on;
    if (lockRotation) motor->lockRotation = on;
}

}  // namespace third_person
