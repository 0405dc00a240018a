#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator_state_transition.h"
#include "engine/animation/state_behaviour_entry.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // used when the motion is not a clip resource
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;
    // An AnimationClip resource path, or a clip name for a clip made from length and loop.
    std::string motion;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourEntry> behaviours;

    template <class F> void Fields(F& f) {
        f("name", name);
        f("tag", tag);
        f("length", length);
        f("speed", speed);
        f("speedMultiplier", speedMultiplier);
        f("loop", loop);
        f("motion", motion);
        f("transitions", transitions);
        f("behaviours", behaviours);
    }
};

}  // namespace engine
