#pragma once
#include "engine/animation/animator_state_info.h"
#include "engine/core/object.h"

namespace engine {

class Animator;

// Code attached to an animator state in controller data, by registered type name. Each
// animator gets its own instances, made from the data's fields.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
