#pragma once
#include <string>
#include <vector>

#include "engine/animation/state_behaviour_entry.h"

namespace engine {

// A named group of a layer's states with behaviours of its own. The layer enters it when
// it moves to one of its states from outside and leaves it when it moves back out; groups
// may overlap, so a nested one lists its states in its parent too.
struct AnimatorStateMachine {
    std::string name;
    std::vector<std::string> states;
    std::vector<StateBehaviourEntry> behaviours;

    template <class F> void Fields(F& f) {
        f("name", name);
        f("states", states);
        f("behaviours", behaviours);
    }
};

}  // namespace engine
