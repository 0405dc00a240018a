#pragma once
#include <string>

#include "engine/animation/state_machine_behaviour.h"

namespace gameplay {

// Picks a random variant while the animator is inside its state group: the integer
// parameter gets minRange..maxRange (both ends) on entry and 0 on the way out.
class AnimatorRandomState : public engine::StateMachineBehaviour {
public:
    std::string animationTransitionName;
    int minRange = 0;
    int maxRange = 0;

    template <class F> void Fields(F& f) {
        f("animationTransitionName", animationTransitionName);
        f("minRange", minRange);
        f("maxRange", maxRange);
    }

    using engine::StateMachineBehaviour::OnStateMachineEnter;
    using engine::StateMachineBehaviour::OnStateMachineExit;
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(engine::Animator& animator, int stateMachinePathHash) override;
};

}  // namespace gameplay
