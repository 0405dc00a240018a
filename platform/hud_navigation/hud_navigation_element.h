#pragma once
#include "engine/core/behaviour.h"

namespace platform {

// A marked object: where its marker stands on screen and on the radar. The navigation
// system fills the state each frame; while disabled the element shows nowhere.
class HUDNavigationElement : public engine::Behaviour {
public:
    bool showIndicator = true;
    bool showRadar = true;

    template <class F> void Fields(F& f) {
        f("showIndicator", showIndicator);
        f("showRadar", showRadar);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels, with the distance in front of the camera as z.
    engine::Vector3 screenPosition{0.0f};
    bool isOnScreen = false;
    bool indicatorVisible = false;
    // From the radar's centre, -1 to 1 on each axis; up is the view's heading.
    engine::Vector2 radarPosition{0.0f};
    bool radarVisible = false;
    float distance = 0.0f;  // to the player, metres

    void Hide();
};

}  // namespace platform
