/*
 * Turns a circle collider's offset and radius into an unscaled outline marked as a circle, with no
 * pieces, and refuses values that make no shape.
 */
#include "engine/physics2d/circle_collider_2d.h"

#include <cmath>

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(CircleCollider2D);

bool CircleCollider2D::Outline(Outline2D& out) const {
    if (InvalidReason()) return false;
    out = {};
    out.circle = true;
    out.center = offset;
    out.radius = radius;
    return true;
}

const char* CircleCollider2D::InvalidReason() const {
    // NaN would slip past the radius <= 0 test below.
    if (!std::isfinite(radius) || !std::isfinite(offset.x) || !std::isfinite(offset.y))
        return "offset and radius must be finite";
    if (radius <= 0.0f) return "radius must be greater than zero";
    return nullptr;
}

}  // namespace engine
