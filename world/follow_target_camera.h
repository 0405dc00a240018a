#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace world {

// A camera rig chasing its target each physics step: it closes on the target's position and
// turns to look along the target's level heading.
class FollowTargetCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float PositionFolowForce = 50.0f;
    float RotationFolowForce = 5.0f;

    template <class F> void Fields(F& f) {
        f("Target", Target);
        f("PositionFolowForce", PositionFolowForce);
        f("RotationFolowForce", RotationFolowForce);
    }

    void FixedUpdate() override;
};

}  // namespace world
