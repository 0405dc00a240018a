/*
 * Holds the data of one animation layer, with its states, any-state transitions and state
 * machines, which refer to states by name and are resolved to indices through FindState.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/animator_state_machine.h"

namespace engine {

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    float weight = 1.0f;
    std::string mask;
    bool ikPass = false;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::vector<AnimatorStateMachine> stateMachines;

    int FindState(const std::string& stateName) const;
    // Gives -1 for a layer without states or a default name that matches none, so callers must
    // test before indexing.
    int defaultStateIndex() const;

    template <class F> void Fields(F& f) {
        f("name", name);
        f("weight", weight);
        f("mask", mask);
        f("ikPass", ikPass);
        f("defaultState", defaultState);
        f("states", states);
        f("anyStateTransitions", anyStateTransitions);
        f("stateMachines", stateMachines);
    }
};

}  // namespace engine
