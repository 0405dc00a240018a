/*
 * Registers AudioClip as an asset type, so data can name it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/type_registry.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(AudioClip);

}  // namespace engine
