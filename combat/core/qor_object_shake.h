#pragma once
#include "engine/core/behaviour.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// Shakes an entity for a while; the effect components fill in the shaking.
class QOR_ObjectShake : public engine::Behaviour {
public:
    engine::Routine ActivateObjectShake(float Amount, float Decay, float Delay);
};

}  // namespace QORToolkit
