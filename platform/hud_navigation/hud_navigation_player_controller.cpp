#include "platform/hud_navigation/hud_navigation_player_controller.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationPlayerController);

}  // namespace platform
