/*
 * Registers the empty IdleMrecManager singleton with the engine under its name.
 */
#include "services/idle_mrec_manager.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(IdleMrecManager);

}  // namespace services
