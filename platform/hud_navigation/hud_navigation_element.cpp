/*
 * Enters an element in the registry while it is enabled, which is how the navigation system finds
 * it.
 */
#include "platform/hud_navigation/hud_navigation_element.h"

#include "platform/hud_navigation/hud_navigation_registry.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(HUDNavigationElement);

void HUDNavigationElement::OnEnable() { HUDNavigationRegistry::Current().Add(*this); }

void HUDNavigationElement::OnDisable() {
    HUDNavigationRegistry::Current().Remove(*this);
    // Once removed, the element gets no more updates, so its last flags would otherwise stay set.
    Hide();
}

void HUDNavigationElement::Hide() { isOnScreen = indicatorVisible = radarVisible = false; }

}  // namespace platform
