/*
 * Registers Text so that scene data can name it as a component.
 */
#include "engine/ui/text.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Text);

}  // namespace engine
