/*
 * Registers LowIntersititialManager with the engine as a component type.
 */
#include "services/low_intersititial_manager.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(LowIntersititialManager);

}  // namespace services
