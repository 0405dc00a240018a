#include "engine/ui/canvas_group.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

}  // namespace engine
