/*
 * Registers Image and supplies the 0..1 clamp its setter and Fields share.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Image);

float Image::Clamp(float amount) { return Mathf::Clamp01(amount); }

}  // namespace engine
