/*
 * Registers the greying component, which lets scene data name it as a type.
 */
#include "platform/image_effects/black_and_white_effect.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(BlackAndWhiteEffect);

}  // namespace platform
