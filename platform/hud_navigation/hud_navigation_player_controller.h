#pragma once
#include "engine/core/behaviour.h"

namespace platform {

// On the player's body (the hero, or the vehicle he drives): while enabled, the radar shows
// the player's arrow turned to this object's heading.
class HUDNavigationPlayerController final : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}
};

}  // namespace platform
