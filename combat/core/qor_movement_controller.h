#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// The toolkit's built-in mover; the built-in mover fills in the moving.
class QOR_MovementController : public engine::Behaviour {
public:
    void AdjustMoveForce(float SpeedAdjustment);
};

}  // namespace QORToolkit
