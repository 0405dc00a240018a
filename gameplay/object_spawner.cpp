/*
 * Registers the marker type with the engine and does nothing more.
 */
#include "gameplay/object_spawner.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(ObjectSpawner);

}  // namespace gameplay
