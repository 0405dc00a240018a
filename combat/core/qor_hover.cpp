/*
 * Registers QOR_Hover with the engine as a component type.
 */
#include "combat/core/qor_hover.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_Hover);

}  // namespace QORToolkit
