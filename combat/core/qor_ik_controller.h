#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace QORToolkit {

// Moves an animated character's hands and feet to targets in the animator's IK pass; the hand
// IK part fills in the goals and their weights.
class QOR_IKController : public engine::Behaviour {
public:
    void SetIKTarget(engine::AvatarIKGoal IKGoal, engine::Transform* Target, float Weight, float TransitionSpeed);
    void RemoveIKTarget(engine::AvatarIKGoal IKGoal);
    void ToggleIK(bool Enabled);
};

}  // namespace QORToolkit
