#pragma once
#include <cmath>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace platform {

class HUDNavigationElement;

// The heads-up navigation: each frame, after everything has moved, it places every enabled
// marker element on screen through `PlayerCamera` and on the radar around
// `PlayerController`. Nothing is drawn; the elements hold the result. Without a camera the
// markers are off screen; without a player the radar is empty.
class HUDNavigationSystem : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> PlayerCamera;
    engine::Ref<engine::Transform> PlayerController;
    float radarRadius = 50.0f;  // metres the radar's edge stands for

    template <class F> void Fields(F& f) {
        f("PlayerCamera", PlayerCamera);
        f("PlayerController", PlayerController);
        f("radarRadius", radarRadius);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!std::isfinite(radarRadius) || radarRadius <= 0.0f)
                f.Fail("radarRadius", "must be finite and above zero");
    }

    void LateUpdate() override;

    void ChangePlayerCamera(engine::Camera* camera) { PlayerCamera = camera; }
    void ChangePlayerController(engine::Transform* player) { PlayerController = player; }

    // The radar's up direction in degrees about the world's up, 0 facing +z; and the
    // player's arrow on it, when shown.
    float radarHeading = 0.0f;
    float playerArrowAngle = 0.0f;
    bool playerArrowVisible = false;

private:
    void PlaceOnScreen(HUDNavigationElement& element, const engine::Camera* camera) const;
    void PlaceOnRadar(HUDNavigationElement& element, const engine::Transform* player) const;
};

}  // namespace platform
