#pragma once
#include "engine/animation/animator_state_info.h"
#include "engine/animation/playable.h"
#include "engine/core/object.h"

namespace engine {

class Animator;

// Code attached to an animator state in controller data, by registered type name. Each
// animator gets its own instances, made from the data's fields. Every callback comes in two
// forms, called in turn: the plain one, then the one that also receives the controller's
// playable (the null playable here: an animator does not run as a playable graph).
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
};

}  // namespace engine
