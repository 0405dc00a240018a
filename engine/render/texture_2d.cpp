/*
 * Registers the flat image type as an asset of its own.
 */
#include "engine/render/texture_2d.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(Texture2D);

}  // namespace engine
