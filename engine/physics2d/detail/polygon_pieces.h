#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/types.h"

namespace engine::physics2d_detail {

// Why the points make no simple polygon, or null: fewer than 3, not finite, no area, or two
// edges that cross or touch.
const char* PolygonProblem(const std::vector<Vector2>& points);

// Convex pieces of at most `most` points that together cover a simple polygon, concave ones
// included: the polygon is cut into triangles, and neighbours are joined while the join
// stays convex and small enough.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& points, std::size_t most = 8);

}  // namespace engine::physics2d_detail
