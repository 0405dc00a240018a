/*
 * Hides the marker at start by disabling its renderer, if it has one; the object itself stays
 * active.
 */
#include "world/waypoint.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/render/renderer.h"

namespace world {

ENGINE_COMPONENT(Waypoint);

void Waypoint::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->enabled = false;
}

}  // namespace world
