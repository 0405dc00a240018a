#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Tints an entity for a while; the effect components fill in the tinting.
class QOR_ColorSwitch : public engine::Behaviour {
public:
    void ActivateColorSwitch(engine::Color Color, float Duration, float Delay, bool UseEmission);
};

}  // namespace QORToolkit
