#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Shakes a camera for a while; the effect components fill in the shaking.
class QOR_CameraShake : public engine::Behaviour {
public:
    void ActivateCameraShake(float Duration, float Amount, float Speed);
};

}  // namespace QORToolkit
