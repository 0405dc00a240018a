#include "engine/render/light.h"

namespace engine {

ENGINE_COMPONENT(Light);

}  // namespace engine
