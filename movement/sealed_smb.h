#pragma once
#include "engine/animation/state_machine_behaviour.h"

namespace com::quillon::games {

// A state behaviour whose plain callbacks are sealed empty: subclasses use the forms with the
// controller's playable instead.
class SealedSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    using engine::StateMachineBehaviour::OnStateEnter;
    using engine::StateMachineBehaviour::OnStateExit;
    using engine::StateMachineBehaviour::OnStateUpdate;

protected:
    SealedSMB() = default;
};

}  // namespace com::quillon::games
