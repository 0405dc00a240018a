#include "platform/image_effects/black_and_white_effect.h"

namespace platform {

ENGINE_COMPONENT(BlackAndWhiteEffect);

}  // namespace platform
