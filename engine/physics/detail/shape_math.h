#pragma once
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/math/types.h"

namespace engine::physics_detail {

// The solid of a box, sphere or capsule collider in its own frame: centred on the origin,
// capsules along Y, sizes already scaled.
struct SolidShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f};
    float radius = 0.5f;
    // Capsules: half the distance between the centres of the two caps.
    float halfSegment = 0.0f;

    friend bool operator==(const SolidShape& a, const SolidShape& b) {
        return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
               a.halfSegment == b.halfSegment;
    }
};

struct LocalRayHit {
    float distance = 0.0f;
    Vector3 normal{0.0f};
};

// Exact geometry of solids, in the solid's own frame.
struct ShapeMath {
    // The point itself when it is inside.
    static Vector3 ClosestPoint(const SolidShape& shape, const Vector3& point);
    static bool Contains(const SolidShape& shape, const Vector3& point);
    // The first entry along a unit direction within `maxDistance`; none when the ray
    // starts inside, so a ray never reports the solid it starts in.
    static std::optional<LocalRayHit> Raycast(const SolidShape& shape, const Vector3& origin, const Vector3& direction,
                                              float maxDistance);
    // Half the size of the axis-aligned box around the solid turned by `rotation`.
    static Vector3 BoundsExtents(const SolidShape& shape, const Quaternion& rotation);
    static float Volume(const SolidShape& shape);
    static Vector3 ClosestPointOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c);
    // Inline: every sync asks it of every body's pose.
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static bool Finite(const Quaternion& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
};

}  // namespace engine::physics_detail
