/*
 * Registers AvatarMask as an asset type; the class declares no fields.
 */
#include "engine/animation/avatar_mask.h"

#include "engine/core/type_registry.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(AvatarMask);

}  // namespace engine
