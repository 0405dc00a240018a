#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace gameplay {

// Keeps a sprite or label in the world facing the main camera, upright with it.
class TurnToCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> meTransform;

    template <class F> void Fields(F& f) { f("meTransform", meTransform); }

    void Start() override { meTransform = transform(); }
    void Update() override;
};

}  // namespace gameplay
