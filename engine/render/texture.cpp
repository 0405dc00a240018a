/*
 * Registers the image asset type with the engine through ENGINE_ASSET.
 */
#include "engine/render/texture.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(Texture);

}  // namespace engine
