#include "combat/core/qor_disable_movement_components.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_DisableMovementComponents);

}  // namespace QORToolkit
