#pragma once
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

// The run-time values of an animator's parameters, found by name hash.
class AnimatorParameters {
public:
    struct Value {
        AnimatorControllerParameterType type;
        float number = 0.0f;
        int integer = 0;
        bool flag = false;      // bools and triggers
        float velocity = 0.0f;  // of a damped float

        float AsNumber() const;
    };

    // Takes the controller's parameters at their defaults.
    void Reset(const std::vector<AnimatorControllerParameter>& definitions);
    // The value for a hash, or null.
    Value* Find(int hash);
    const Value* Find(int hash) const;

    bool Holds(const AnimatorCondition& condition) const;
    bool Holds(const AnimatorStateTransition& transition) const;
    // The triggers a transition tested are used up by taking it.
    void Consume(const AnimatorStateTransition& transition);

private:
    std::vector<Value> values_;
    std::unordered_map<int, std::size_t> byHash_;
};

}  // namespace engine
