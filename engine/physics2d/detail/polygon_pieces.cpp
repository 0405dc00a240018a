/*
 * Checks polygon outlines and cuts them into convex pieces. ConvexPieces repeats none of
 * PolygonProblem's checks, so an outline should pass the one before it goes to the other. The cut
 * turns a copy counter-clockwise, clips it into triangles and joins neighbours greedily. Between
 * those steps a piece holds corner indices, not points, so a shared edge is found by exact
 * comparison.
 */
#include "engine/physics2d/detail/polygon_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine::physics2d_detail {

namespace {

// Measured against cross products and areas, so it is in squared units and does not scale with the
// outline.
constexpr float kFlat = 1e-6f;

// Positive when o, a, b turn left, zero on one line: (0,0), (10,0), (0,10) give 100, twice the
// triangle's area.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Positive for counter-clockwise points: (0,0), (4,0), (4,3) sum to 12 and give 6.
float SignedArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Only a bounding box test, so p must already be known to lie on the line through a and b.
bool OnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Touching counts: an outline whose edges meet anywhere but at their shared corner is refused.
bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // A true crossing puts the ends of each segment strictly on opposite sides of the other; an
    // end exactly on the line is left to the next test.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

// Needs a, b, c counter-clockwise; the border counts as inside.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

using Piece = std::vector<std::size_t>;

// Ear clipping on a counter-clockwise outline; corners on a straight line are dropped.
std::vector<Piece> Triangles(const std::vector<Vector2>& p) {
    Piece ring(p.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    std::vector<Piece> triangles;
    // Each pass takes one corner out of the ring or stops, so the loop ends.
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size() && !clipped; ++i) {
            const std::size_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
            const float turn = Cross(p[a], p[b], p[c]);
            if (std::abs(turn) <= kFlat) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                continue;
            }
            if (turn < 0.0f) continue;
            // Points equal to a corner are left out: the border counts as inside, so they would
            // block the ear.
            const bool empty = std::none_of(ring.begin(), ring.end(), [&](std::size_t k) {
                return k != a && k != b && k != c && p[k] != p[a] && p[k] != p[b] && p[k] != p[c] &&
                       InTriangle(p[k], p[a], p[b], p[c]);
            });
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // only rounding can leave no ear; the rest stands as it is
    }
    if (ring.size() == 3 && std::abs(Cross(p[ring[0]], p[ring[1]], p[ring[2]])) > kFlat) triangles.push_back(ring);
    return triangles;
}

bool Convex(const std::vector<Vector2>& p, const Piece& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vector2& a = p[piece[i]];
        const Vector2& b = p[piece[(i + 1) % piece.size()]];
        const Vector2& c = p[piece[(i + 2) % piece.size()]];
        // Straight corners pass; only a clear right turn refuses the piece.
        if (Cross(a, b, c) < -kFlat) return false;
    }
    return true;
}

// The two pieces joined along an edge that runs a->b in `x` and b->a in `y`, if they share one.
bool Join(const Piece& x, const Piece& y, Piece& joined) {
    // Both pieces run counter-clockwise, so a shared edge has opposite directions in them. With x
    // = {0,1,2} and y = {0,2,3} the edge is 2->0, and the result is 0, 1, 2 from x, then 3 from y.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::size_t a = x[i], b = x[(i + 1) % x.size()];
        for (std::size_t j = 0; j < y.size(); ++j) {
            if (y[j] != b || y[(j + 1) % y.size()] != a) continue;
            joined.clear();
            for (std::size_t k = 0; k < x.size(); ++k) joined.push_back(x[(i + 1 + k) % x.size()]);  // b .. a
            for (std::size_t k = 2; k < y.size(); ++k) joined.push_back(y[(j + k) % y.size()]);      // after a .. before b
            return true;
        }
    }
    return false;
}

}  // namespace

const char* PolygonProblem(const std::vector<Vector2>& points) {
    if (points.size() < 3) return "a polygon needs at least 3 points";
    // Has to come before the area and crossing tests: NaN makes their comparisons false and would
    // slip through.
    for (const Vector2& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return "points must be finite";
    if (std::abs(SignedArea(points)) <= kFlat) return "the points enclose no area";
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (SegmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return "the polygon's edges cross";
        }
    return nullptr;
}

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& points, std::size_t most) {
    std::vector<Vector2> ring = points;
    if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    std::vector<Piece> pieces = Triangles(ring);
    Piece joined;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                // The join has two points fewer than both pieces together, as they share the
                // edge's ends: 3 + 3 - 2 = 4.
                if (pieces[i].size() + pieces[j].size() - 2 > most || !Join(pieces[i], pieces[j], joined) ||
                    !Convex(ring, joined))
                    continue;
                pieces[i] = joined;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                // Ends both scans, because the erase moved the later pieces; the next round starts
                // over with one piece fewer.
                merged = true;
            }
    }
    std::vector<std::vector<Vector2>> out;
    for (const Piece& piece : pieces) {
        std::vector<Vector2>& shape = out.emplace_back();
        for (std::size_t k : piece) shape.push_back(ring[k]);
    }
    return out;
}

}  // namespace engine::physics2d_detail
