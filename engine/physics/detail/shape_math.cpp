/*
 * Answers closest-point, ray, bounds and volume questions for boxes, spheres and capsules centred
 * on the origin. Raycast rejects origins inside the solid, then hands the ray to a helper for the
 * kind; a capsule combines a cylinder side with two spheres. The helpers look for the entry point
 * alone and rely on a unit direction, so that the ray parameter is a distance. Nothing here keeps
 * state.
 */
#include "engine/physics/detail/shape_math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics_detail {

namespace {

constexpr float kPi = 3.14159265358979f;

// Solves the quadratic for a unit direction, whose leading factor is 1. From (-3,0,0) along +X to
// a unit sphere at the origin: b = -3, c = 8, discriminant 1, so t = 2 with normal (-1,0,0).
std::optional<LocalRayHit> RaySphere(const Vector3& centre, float radius, const Vector3& origin,
                                     const Vector3& direction) {
    const Vector3 offset = origin - centre;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    // The nearer root is negative when the sphere is behind the origin or around it; neither is an
    // entry.
    if (t < 0.0f) return std::nullopt;
    return LocalRayHit{t, (offset + direction * t) / radius};
}

// Narrows the ray to the stretch inside all three pairs of faces. The last pair entered gives the
// hit face; on a tie the lower axis keeps it.
std::optional<LocalRayHit> RayBox(const Vector3& half, const Vector3& origin, const Vector3& direction) {
    float enter = -1e30f;
    float leave = 1e30f;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them: it misses if it starts outside
        // them, otherwise they set no limit. This also avoids dividing by zero.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // No axis set an entry, or the entry lies behind the origin.
    if (enterAxis < 0 || enter < 0.0f) return std::nullopt;
    Vector3 normal(0.0f);
    normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return LocalRayHit{enter, normal};
}

// Hits the curved side alone, as a circle in the XZ plane; the caps are left to the spheres.
std::optional<LocalRayHit> RayCylinder(float radius, float halfSegment, const Vector3& origin,
                                       const Vector3& direction) {
    // The direction's XZ part is usually shorter than 1, so this factor stays in the quadratic.
    // Near zero the ray runs along the axis and can meet a cap at most.
    const float a = direction.x * direction.x + direction.z * direction.z;
    if (a < 1e-12f) return std::nullopt;
    const float b = origin.x * direction.x + origin.z * direction.z;
    const float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f) return std::nullopt;
    const Vector3 at = origin + direction * t;
    // Beyond the segment the endless cylinder is no longer part of the capsule.
    if (std::abs(at.y) > halfSegment) return std::nullopt;
    return LocalRayHit{t, Vector3(at.x, 0.0f, at.z) / radius};
}

void KeepNearest(std::optional<LocalRayHit>& best, const std::optional<LocalRayHit>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

}  // namespace

Vector3 ShapeMath::ClosestPoint(const SolidShape& shape, const Vector3& point) {
    switch (shape.kind) {
        case SolidShape::Kind::Box:
            return glm::clamp(point, -shape.halfExtents, shape.halfExtents);
        case SolidShape::Kind::Sphere: {
            const float length = glm::length(point);
            // A point at the centre returns here too, before the division by its zero length.
            return length <= shape.radius ? point : point * (shape.radius / length);
        }
        case SolidShape::Kind::Capsule: {
            // The nearest point on the segment between the cap centres reduces the capsule to a
            // sphere around that point.
            const Vector3 axis(0.0f, std::clamp(point.y, -shape.halfSegment, shape.halfSegment), 0.0f);
            const Vector3 away = point - axis;
            const float length = glm::length(away);
            return length <= shape.radius ? point : axis + away * (shape.radius / length);
        }
    }
    return point;
}

// Exact equality works because ClosestPoint returns an inside point untouched. A point on a box's
// face counts as inside.
bool ShapeMath::Contains(const SolidShape& shape, const Vector3& point) { return ClosestPoint(shape, point) == point; }

std::optional<LocalRayHit> ShapeMath::Raycast(const SolidShape& shape, const Vector3& origin, const Vector3& direction,
                                              float maxDistance) {
    // The helpers alone would not ensure this: from the centre of a capsule with radius 0.5 and
    // half segment 2, a ray along +Y would enter the upper cap's sphere at 1.5.
    if (Contains(shape, origin)) return std::nullopt;
    std::optional<LocalRayHit> hit;
    switch (shape.kind) {
        case SolidShape::Kind::Box:
            hit = RayBox(shape.halfExtents, origin, direction);
            break;
        case SolidShape::Kind::Sphere:
            hit = RaySphere(Vector3(0.0f), shape.radius, origin, direction);
            break;
        case SolidShape::Kind::Capsule:
            hit = RayCylinder(shape.radius, shape.halfSegment, origin, direction);
            KeepNearest(hit, RaySphere(Vector3(0.0f, shape.halfSegment, 0.0f), shape.radius, origin, direction));
            KeepNearest(hit, RaySphere(Vector3(0.0f, -shape.halfSegment, 0.0f), shape.radius, origin, direction));
            break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

Vector3 ShapeMath::BoundsExtents(const SolidShape& shape, const Quaternion& rotation) {
    Vector3 local = shape.halfExtents;
    if (shape.kind == SolidShape::Kind::Sphere) local = Vector3(shape.radius);
    if (shape.kind == SolidShape::Kind::Capsule)
        local = Vector3(shape.radius, shape.halfSegment + shape.radius, shape.radius);
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Vector3 extents(0.0f);
    // Each turned axis adds its absolute reach: half extents (1,2,3) turned 90 degrees about Z
    // give (2,1,3). Spheres and capsules go through their local box, so a turned one may get more
    // than its tight bounds: radius 1 at 45 degrees about Z gives about 1.41 in X and Y.
    for (int column = 0; column < 3; ++column) extents += glm::abs(turn[column]) * local[column];
    return extents;
}

float ShapeMath::Volume(const SolidShape& shape) {
    const float ball = 4.0f / 3.0f * kPi * shape.radius * shape.radius * shape.radius;
    switch (shape.kind) {
        case SolidShape::Kind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case SolidShape::Kind::Sphere:
            return ball;
        case SolidShape::Kind::Capsule:
            // The two caps make one ball; the cylinder between them is twice the half segment
            // long.
            return ball + kPi * shape.radius * shape.radius * 2.0f * shape.halfSegment;
    }
    return 0.0f;
}

// Regions of the triangle in turn: corners, edges, then the face.
Vector3 ShapeMath::ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // Behind both edges that leave `a`, the corner itself is nearest.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // `d1 - d3` is the squared length of `ab`, so the quotient is the fraction of the way from `a`
    // to `b`.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Above the face, va, vb and vc weigh the corners. For (0.25,0.25,1) over (0,0,0), (1,0,0),
    // (0,1,0) they are 0.5, 0.25 and 0.25, giving (0.25,0.25,0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace engine::physics_detail
