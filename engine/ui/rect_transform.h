#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/ui/rect.h"

namespace engine {

// The user-interface area of an object, kept beside its Transform: anchors in its parent's
// area (0..1 on each axis), the pivot's offset from the anchors, and the size beyond the
// anchors' span. Scale and rotation do not enter the area.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};
    Vector2 pivot{0.5f};

    template <class F> void Fields(F& f) {
        f("anchorMin", anchorMin);
        f("anchorMax", anchorMax);
        f("anchoredPosition", anchoredPosition);
        f("sizeDelta", sizeDelta);
        f("pivot", pivot);
    }

    // This area placed in the parent's area.
    Rect RectIn(const Rect& parent) const;

    // The object's area on the screen: a root screen-space canvas covers the screen, an
    // object without a RectTransform fills its parent's area. None outside a canvas, or
    // under a world-space canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);
};

}  // namespace engine
