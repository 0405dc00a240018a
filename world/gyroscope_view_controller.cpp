/*
 * Registers the flight panel's attitude display as an engine component.
 */
#include "world/gyroscope_view_controller.h"

#include "engine/core/register_type.h"

namespace world {

ENGINE_COMPONENT(GyroscopeViewController);

}  // namespace world
