/*
 * Registers the canvas group component, whose fields are declared in its header.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

}  // namespace engine
