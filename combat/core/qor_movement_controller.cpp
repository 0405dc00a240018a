#include "combat/core/qor_movement_controller.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_MovementController::AdjustMoveForce(float) {}

ENGINE_COMPONENT(QOR_MovementController);

}  // namespace QORToolkit
