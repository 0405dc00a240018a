#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator_controller_parameter.h"

namespace engine {

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    template <class F> void Fields(F& f) {
        f("mode", mode);
        f("parameter", parameter);
        f("threshold", threshold);
    }

    // Read every frame, so the name is hashed only when it changes.
    int parameterHash() const;

private:
    mutable std::string hashedName_;
    mutable int hash_ = 0;  // of the empty name
};

// A move to `destination` when every condition holds and, with an exit time, when the
// source state's normalized time passes it (each loop, for exit times below 1).
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0.25f;  // seconds, or loops of the source state without fixed duration
    bool hasFixedDuration = true;
    float offset = 0.0f;              // normalized start time in the destination
    bool canTransitionToSelf = true;  // for transitions from any state

    template <class F> void Fields(F& f) {
        f("destination", destination);
        f("conditions", conditions);
        f("hasExitTime", hasExitTime);
        f("exitTime", exitTime);
        f("duration", duration);
        f("hasFixedDuration", hasFixedDuration);
        f("offset", offset);
        f("canTransitionToSelf", canTransitionToSelf);
    }
};

}  // namespace engine
