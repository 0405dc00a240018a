#pragma once
#include "engine/core/behaviour.h"

namespace platform {

// On the player's camera: while enabled, the radar turns with this camera's heading.
class HUDNavigationPlayerCamera final : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}
};

}  // namespace platform
