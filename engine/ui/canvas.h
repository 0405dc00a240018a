#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a user interface. A screen-space canvas covers the whole screen, whose size
// the project data gives: "screen": {"width": 1920, "height": 1080}.
class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    template <class F> void Fields(F& f) {
        f("renderMode", renderMode);
        f("sortingOrder", sortingOrder);
        f("worldCamera", worldCamera);
    }

    bool isRootCanvas() const;
    // The top-most canvas of this canvas's hierarchy.
    Canvas* rootCanvas();

    // The screen size in pixels; 1920 x 1080 when the project does not say.
    static Vector2 ScreenSize();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
