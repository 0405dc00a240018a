#pragma once
#include "engine/animation/animator_state_info.h"
#include "engine/animation/playable.h"
#include "engine/core/object.h"

namespace engine {

class Animator;

// Code attached to an animator state in controller data, by registered type name. Each
// animator gets its own instances, made from the data's fields. Every callback comes in two
// forms, called in turn: the plain one, then the one that also receives the controller's
// playable (the null playable here: an animator does not run as a playable graph). Behaviours
// of a layer's state group get its enter and exit, with the group's "Layer.Group" hash.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                              const Playable& /*controller*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                               const Playable& /*controller*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                             const Playable& /*controller*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                     const Playable& /*controller*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/,
                                    const Playable& /*controller*/) {}
};

}  // namespace engine
