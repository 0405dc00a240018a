#include "engine/ui/outline.h"

namespace engine {

ENGINE_COMPONENT(Outline);

}  // namespace engine
