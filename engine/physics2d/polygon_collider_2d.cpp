/*
 * Turns the polygon's points into convex pieces shifted by the offset, and caches the split until
 * the points change. Outline asks InvalidReason first, and that call runs Split, so pieces_
 * matches the points when it is copied.
 */
#include "engine/physics2d/polygon_collider_2d.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/physics2d/detail/polygon_pieces.h"

namespace engine {

ENGINE_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Split() const {
    // Without the flag, a first call with no points would match the empty splitPoints_ and leave
    // problem_ null, as if valid.
    if (split_ && splitPoints_ == points) return;
    split_ = true;
    splitPoints_ = points;
    problem_ = physics2d_detail::PolygonProblem(points);
    pieces_ = problem_ ? std::vector<std::vector<Vector2>>{} : physics2d_detail::ConvexPieces(points);
}

bool PolygonCollider2D::Outline(Outline2D& out) const {
    if (InvalidReason()) return false;
    out = {};
    out.pieces = pieces_;
    for (auto& piece : out.pieces)
        for (Vector2& point : piece) point += offset;
    return true;
}

const char* PolygonCollider2D::InvalidReason() const {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return "offset must be finite";
    Split();
    return problem_;
}

}  // namespace engine
