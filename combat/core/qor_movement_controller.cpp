#include "combat/core/qor_movement_controller.h"

namespace QORToolkit {

void QOR_MovementController::AdjustMoveForce(float) {}

ENGINE_COMPONENT(QOR_MovementController);

}  // namespace QORToolkit
