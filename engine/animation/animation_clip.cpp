/*
 * Registers AnimationClip with the engine through its asset macro.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/type_registry.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(AnimationClip);

}  // namespace engine
