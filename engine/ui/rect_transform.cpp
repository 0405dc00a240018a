/*
 * Turns anchors, pivot and offsets into screen rectangles, resolving parents first, up to the root
 * canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/ui/canvas.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 low = parent.position + parent.size * anchorMin;
    const Vector2 span = parent.size * (anchorMax - anchorMin);
    const Vector2 size = span + sizeDelta;
    // With the default fields in a 1920 by 1080 parent at the origin, the span is 0 and the pivot
    // point (960, 540), so the 100 by 100 area starts at (910, 490).
    const Vector2 pivotPoint = low + span * pivot + anchoredPosition;
    return {pivotPoint - size * pivot, size};
}

std::optional<Rect> RectTransform::ScreenRectOf(const GameObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        if (canvas->renderMode == RenderMode::WorldSpace) return std::nullopt;
        return Rect{Vector2(0.0f), Canvas::ScreenSize()};
    }
    Transform* parent = object.transform()->parent();
    // Reaching the top without a root canvas leaves no area for the whole chain below.
    if (!parent) return std::nullopt;
    const auto parentRect = ScreenRectOf(*parent->gameObject());
    if (!parentRect) return std::nullopt;
    const auto* own = object.GetComponent<RectTransform>();
    return own ? own->RectIn(*parentRect) : *parentRect;
}

}  // namespace engine
