/*
 * Registers the marker component, which holds data and has no behaviour.
 */
#include "gameplay/collectable_spawner.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(CollectableSpawner);

}  // namespace gameplay
