/*
 * Finds a canvas's place among its parents and reads the screen size from the project data.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

namespace {

const Vector2 kDefaultScreen{1920.0f, 1080.0f};

// Each dimension falls back by itself when missing, not a number, zero or negative, so {"width":
// 1280} gives 1280 x 1080.
float Dimension(const json& screen, const char* key, float fallback) {
    const auto it = screen.find(key);
    if (it == screen.end() || !it->is_number() || it->get<float>() <= 0.0f) return fallback;
    return it->get<float>();
}

}  // namespace

bool Canvas::isRootCanvas() const {
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() {
    // The walk goes on past each canvas it finds, so the highest one wins; with none above, the
    // canvas is its own root.
    Canvas* root = this;
    for (Transform* at = transform()->parent(); at; at = at->parent())
        if (auto* canvas = at->gameObject()->GetComponent<Canvas>()) root = canvas;
    return root;
}

Vector2 Canvas::ScreenSize() {
    const json& project = Engine::Current().project();
    const auto screen = project.find("screen");
    if (screen == project.end() || !screen->is_object()) return kDefaultScreen;
    return {Dimension(*screen, "width", kDefaultScreen.x), Dimension(*screen, "height", kDefaultScreen.y)};
}

}  // namespace engine
