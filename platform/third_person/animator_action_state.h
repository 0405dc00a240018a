#pragma once
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace third_person {

class ThirdPersonMotor;

// Placed on an animator state: while the state plays, the character it is registered
// with is owned by the animation (custom action) or has its movement or turning locked.
class AnimatorActionState : public engine::StateMachineBehaviour {
public:
    bool customAction = false;
    bool lockMovement = false;
    bool lockRotation = false;

    template <class F> void Fields(F& f) {
        f("customAction", customAction);
        f("lockMovement", lockMovement);
        f("lockRotation", lockRotation);
    }

    void Register(ThirdPersonMotor* motor);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

private:
    void Apply(bool on);

    engine::Ref<ThirdPersonMotor> motor_;
};

}  // namespace third_person
