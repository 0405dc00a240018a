/*
 * Registers the player controller marker, which has no behaviour of its own.
 */
#include "platform/hud_navigation/hud_navigation_player_controller.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationPlayerController);

}  // namespace platform
