/*
 * Turns a box collider's offset and size into one four-point piece, listed counter-clockwise from
 * the lower left, and refuses values that make no shape.
 */
#include "engine/physics2d/box_collider_2d.h"

#include <cmath>

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider2D);

bool BoxCollider2D::Outline(Outline2D& out) const {
    if (InvalidReason()) return false;
    const Vector2 half = size * 0.5f;
    out = {};
    out.pieces.push_back({offset + Vector2(-half.x, -half.y), offset + Vector2(half.x, -half.y),
                          offset + Vector2(half.x, half.y), offset + Vector2(-half.x, half.y)});
    return true;
}

const char* BoxCollider2D::InvalidReason() const {
    // Finiteness is tested first because NaN would pass the next test: NaN <= 0 is false.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(offset.x) || !std::isfinite(offset.y))
        return "offset and size must be finite";
    if (size.x <= 0.0f || size.y <= 0.0f) return "size must be greater than zero on both axes";
    return nullptr;
}

}  // namespace engine
