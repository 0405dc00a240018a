/*
 * Holds plain pointers to enabled elements without owning them, so an element must be removed
 * before it is destroyed.
 */
#include "platform/hud_navigation/hud_navigation_registry.h"

#include <algorithm>

#include "engine/engine.h"

namespace platform {

HUDNavigationRegistry& HUDNavigationRegistry::Current() {
    return engine::Engine::Current().Module<HUDNavigationRegistry>();
}

void HUDNavigationRegistry::Add(HUDNavigationElement& element) {
    // Adding an element twice keeps its first place in the order.
    if (std::find(elements_.begin(), elements_.end(), &element) == elements_.end()) elements_.push_back(&element);
}

void HUDNavigationRegistry::Remove(HUDNavigationElement& element) { std::erase(elements_, &element); }

}  // namespace platform
