#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace QORToolkit {

// A billboard for world-space texts, bars and sprites: every frame its forward axis points back
// at the main camera's plane and its up axis follows the camera's, roll included.
class QOR_TurnToCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> meTransform;

    void Start() override;
    void Update() override;
};

}  // namespace QORToolkit
