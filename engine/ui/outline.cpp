/*
 * Registers Outline so that scene data can name it as a component.
 */
#include "engine/ui/outline.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Outline);

}  // namespace engine
