#include "engine/audio/audio_clip.h"

#include "engine/type_registry.h"

namespace engine {

ENGINE_ASSET(AudioClip);

}  // namespace engine
