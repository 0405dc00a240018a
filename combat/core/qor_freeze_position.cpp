/*
 * Registers QOR_FreezePosition with the engine as a component type.
 */
#include "combat/core/qor_freeze_position.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_FreezePosition);

}  // namespace QORToolkit
