#include "engine/ui/raw_image.h"

namespace engine {

ENGINE_COMPONENT(RawImage);

}  // namespace engine
