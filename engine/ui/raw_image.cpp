/*
 * Registers RawImage so that scene data can name it as a component.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(RawImage);

}  // namespace engine
