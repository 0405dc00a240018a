/*
 * Registers MeshFilter as a component; it has no other code here.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter);

}  // namespace engine
