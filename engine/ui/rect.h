#pragma once
#include "engine/math/types.h"

namespace engine {

// An axis-aligned screen rectangle: `position` is its lower-left corner, in pixels from the
// screen's lower-left corner.
struct Rect {
    Vector2 position{0.0f};
    Vector2 size{0.0f};

    Vector2 min() const { return position; }
    Vector2 max() const { return position + size; }
    Vector2 center() const { return position + size * 0.5f; }
    bool Contains(const Vector2& point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
};

}  // namespace engine
