/*
 * Registers the player camera marker, which has no behaviour of its own.
 */
#include "platform/hud_navigation/hud_navigation_player_camera.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationPlayerCamera);

}  // namespace platform
