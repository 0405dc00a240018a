/*
 * Registers Light as a component; its state is in the header.
 */
#include "engine/render/light.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Light);

}  // namespace engine
