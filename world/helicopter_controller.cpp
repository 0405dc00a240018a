#include "world/helicopter_controller.h"

#include "engine/core/register_type.h"

namespace world {

ENGINE_COMPONENT(HelicopterController);

}  // namespace world
