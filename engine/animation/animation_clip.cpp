#include "engine/animation/animation_clip.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace engine {

ENGINE_ASSET(AnimationClip);

}  // namespace engine
