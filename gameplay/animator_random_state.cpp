/*
 * Writes the named integer parameter from the animator's enter and exit callbacks and keeps
 * nothing between them.
 */
#include "gameplay/animator_random_state.h"

#include "engine/animation/animator.h"
#include "engine/core/register_type.h"
#include "engine/random.h"

namespace gameplay {

ENGINE_ASSET(AnimatorRandomState);

void AnimatorRandomState::OnStateMachineEnter(engine::Animator& animator, int /*stateMachinePathHash*/) {
    // The + 1 makes maxRange itself a possible pick: 1 and 3 ask for Range(1, 4), which gives 1, 2
    // or 3.
    animator.SetInteger(animationTransitionName, engine::Random::Range(minRange, maxRange + 1));
}

void AnimatorRandomState::OnStateMachineExit(engine::Animator& animator, int /*stateMachinePathHash*/) {
    animator.SetInteger(animationTransitionName, 0);
}

}  // namespace gameplay
