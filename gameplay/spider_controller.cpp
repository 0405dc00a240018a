/*
 * Registers the component with the engine and defines no behavior.
 */
#include "gameplay/spider_controller.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(SpiderController);

}  // namespace gameplay
