/*
 * Registers ResourcesTextureOptimization as a component, without further logic.
 */
#include "services/resources_texture_optimization.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(ResourcesTextureOptimization);

}  // namespace services
