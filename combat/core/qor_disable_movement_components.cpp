#include "combat/core/qor_disable_movement_components.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_DisableMovementComponents);

}  // namespace QORToolkit
