#include "platform/hud_navigation/hud_navigation_player_camera.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationPlayerCamera);

}  // namespace platform
