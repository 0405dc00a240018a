#include "engine/animation/animation_clip.h"

#include "engine/type_registry.h"

namespace engine {

ENGINE_ASSET(AnimationClip);

}  // namespace engine
