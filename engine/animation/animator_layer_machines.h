#pragma once
#include <memory>
#include <vector>

#include "engine/animation/animator_controller_layer.h"
#include "engine/animation/state_machine_behaviour.h"

namespace engine {

class Animator;

// A layer's state groups at run time: which states each holds, its own behaviours, and the
// state the layer last moved to, so a move that stays inside a group calls nothing.
class AnimatorLayerMachines {
public:
    explicit AnimatorLayerMachines(const AnimatorControllerLayer& layer);

    // The layer now heads for `state` (-1: none). Groups left are told before groups entered.
    void MoveTo(Animator& animator, int state);

    template <class T> void Collect(std::vector<T*>& found) const {
        for (const Machine& machine : machines_)
            for (const auto& behaviour : machine.behaviours)
                if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    }

private:
    struct Machine {
        int pathHash = 0;
        std::vector<bool> holds;  // by state index
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        bool Holds(int state) const { return state >= 0 && holds[static_cast<std::size_t>(state)]; }
    };

    void Tell(Animator& animator, Machine& machine, bool entering);

    std::vector<Machine> machines_;
    int state_ = -1;
};

}  // namespace engine
