/*
 * Turns world positions into screen and radar positions for the registered elements. Each late
 * update settles the radar's heading first, since both the player's arrow and the radar placement
 * depend on it, and then writes the results into each element.
 */
#include "platform/hud_navigation/hud_navigation_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "platform/hud_navigation/hud_navigation_element.h"
#include "platform/hud_navigation/hud_navigation_player_camera.h"
#include "platform/hud_navigation/hud_navigation_player_controller.h"
#include "platform/hud_navigation/hud_navigation_registry.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationSystem);

namespace {

// Angle from +z towards +x, within -180 to 180: facing +x gives atan2(1, 0), which is 90.
float Heading(const engine::Transform& t) {
    const engine::Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
}

template <class C> bool Carries(const engine::Component* on) {
    const C* component = on ? on->GetComponent<C>() : nullptr;
    return component && component->enabled;
}

}  // namespace

void HUDNavigationSystem::LateUpdate() {
    const engine::Camera* camera = PlayerCamera.get();
    // A disabled camera is treated like none at all, so the heading falls back to the player.
    if (camera && !camera->isActiveAndEnabled()) camera = nullptr;
    const engine::Transform* player = PlayerController.get();
    radarHeading = 0.0f;
    if (camera && Carries<HUDNavigationPlayerCamera>(camera))
        radarHeading = Heading(*camera->transform());
    else if (player)
        radarHeading = Heading(*player);
    playerArrowVisible = player && Carries<HUDNavigationPlayerController>(player);
    // The difference is not wrapped: headings of 170 and -170 give 340, the same direction as -20.
    playerArrowAngle = playerArrowVisible ? Heading(*player) - radarHeading : 0.0f;
    for (HUDNavigationElement* element : HUDNavigationRegistry::Current().elements()) {
        PlaceOnScreen(*element, camera);
        PlaceOnRadar(*element, player);
    }
}

void HUDNavigationSystem::PlaceOnScreen(HUDNavigationElement& element, const engine::Camera* camera) const {
    if (!camera) {
        element.isOnScreen = element.indicatorVisible = false;
        return;
    }
    element.screenPosition = camera->WorldToScreenPoint(element.transform()->position());
    const engine::Vector3& p = element.screenPosition;
    // The depth test is needed because a point behind the camera can still project inside the
    // screen rectangle.
    element.isOnScreen = p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(camera->pixelWidth()) &&
                         p.y <= static_cast<float>(camera->pixelHeight());
    element.indicatorVisible = element.showIndicator && element.isOnScreen;
}

void HUDNavigationSystem::PlaceOnRadar(HUDNavigationElement& element, const engine::Transform* player) const {
    if (!player) {
        element.radarVisible = false;
        return;
    }
    engine::Vector3 offset = element.transform()->position() - player->position();
    // Distance is taken before the height is dropped, so it counts height while the radar position
    // does not.
    element.distance = glm::length(offset);
    offset.y = 0.0f;
    // Rotating by the negative heading puts what lies ahead at the top. With heading 90 and radius
    // 50, an element 10 metres along +x lands at (0, 0.2).
    const float turn = -radarHeading * engine::Mathf::Deg2Rad;
    const float x = offset.x * std::cos(turn) + offset.z * std::sin(turn);
    const float z = -offset.x * std::sin(turn) + offset.z * std::cos(turn);
    element.radarPosition = engine::Vector2(x, z) / radarRadius;
    element.radarVisible = element.showRadar && glm::length(element.radarPosition) <= 1.0f;
}

}  // namespace platform
