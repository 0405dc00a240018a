#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Holds its object's rotation as it was at scene start, at every physics step.
class QOR_FreezeRotation : public engine::Behaviour {
public:
    engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace QORToolkit
