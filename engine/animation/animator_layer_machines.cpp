/*
 * Tracks which of a layer's state machines contain the current state and tells their behaviours
 * when it moves in or out. The constructor turns each machine's state names into a table of flags
 * indexed by state. MoveTo compares the old and new states against those tables and passes each
 * crossing to Tell, which calls the behaviours.
 */
#include "engine/animation/animator_layer_machines.h"

#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/fault.h"

namespace engine {

AnimatorLayerMachines::AnimatorLayerMachines(const AnimatorControllerLayer& layer) {
    for (const AnimatorStateMachine& data : layer.stateMachines) {
        Machine& machine = machines_.emplace_back();
        machine.pathHash = Animator::StringToHash(layer.name + "." + data.name);
        machine.holds.assign(layer.states.size(), false);
        // Names go through FindState, so "layer.state" paths work too; one that matches no state
        // is skipped.
        for (const std::string& name : data.states)
            if (const int state = layer.FindState(name); state >= 0) machine.holds[static_cast<std::size_t>(state)] = true;
        for (const StateBehaviourEntry& entry : data.behaviours)
            if (auto made = entry.Instantiate()) machine.behaviours.push_back(std::move(made));
    }
}

void AnimatorLayerMachines::MoveTo(Animator& animator, int state) {
    // Stored before any callback, so a nested MoveTo starts from the new state.
    const int from = std::exchange(state_, state);
    if (from == state) return;
    // All exits come before any enter. A machine holding states 0 and 1 hears nothing on a move
    // from 0 to 1, but gets an exit on a move from 1 to 2.
    for (Machine& machine : machines_)
        if (animator.alive() && machine.Holds(from) && !machine.Holds(state)) Tell(animator, machine, false);
    for (Machine& machine : machines_)
        if (animator.alive() && !machine.Holds(from) && machine.Holds(state)) Tell(animator, machine, true);
}

// A behaviour may destroy the animator: each call after one checks.
void AnimatorLayerMachines::Tell(Animator& animator, Machine& machine, bool entering) {
    const char* name = entering ? "OnStateMachineEnter" : "OnStateMachineExit";
    for (const auto& behaviour : machine.behaviours) {
        if (!animator.alive()) return;
        StateMachineBehaviour* target = behaviour.get();
        RunGuarded(fmt::format("StateMachineBehaviour.{} on '{}'", name, animator.gameObject()->name), [&] {
            const Playable controller;
            if (entering) {
                target->OnStateMachineEnter(animator, machine.pathHash);
                if (animator.alive()) target->OnStateMachineEnter(animator, machine.pathHash, controller);
                return;
            }
            target->OnStateMachineExit(animator, machine.pathHash);
            if (animator.alive()) target->OnStateMachineExit(animator, machine.pathHash, controller);
        });
    }
}

}  // namespace engine
