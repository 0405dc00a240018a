/*
 * Answers the geometric questions about a collider made of boxes and triangles: its world bounds,
 * its closest point to a position, and whether its data is usable. The shapes stay in local space,
 * and the object's transform is applied on each call, so moving the object needs no update here.
 * InvalidReason is what Fields uses to refuse bad data while reading.
 */
#include "engine/physics/mesh_collider.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/detail/shape_math.h"

namespace engine {

ENGINE_COMPONENT(MeshCollider);

using physics_detail::ShapeMath;
using physics_detail::SolidShape;

Bounds MeshCollider::bounds() const {
    const Transform& t = *transform();
    // With no shapes the result is this empty box at the object's position.
    Bounds box(t.position(), Vector3(0.0f));
    bool first = true;
    const auto add = [&](const Vector3& local) {
        const Vector3 world = t.TransformPoint(local);
        // The first point replaces the starting box, or the object's position would always be
        // counted in.
        if (first) box = Bounds(world, Vector3(0.0f));
        box.Encapsulate(world);
        first = false;
    };
    // All eight corners are transformed, since a turned box can have any of them outermost. The
    // bits of corner pick the signs: 5 is binary 101, so +x, -y, +z.
    for (const Bounds& part : boxes)
        for (int corner = 0; corner < 8; ++corner)
            add(part.center + part.extents() * Vector3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                       corner & 4 ? 1.0f : -1.0f));
    for (const Vector3& corner : triangles) add(corner);
    return box;
}

// Worked in the object's local space, which is exact while its scale is uniform.
Vector3 MeshCollider::ClosestPoint(const Vector3& position) const {
    const Transform& t = *transform();
    const Vector3 local = t.InverseTransformPoint(position);
    Vector3 best = local;
    float nearest = std::numeric_limits<float>::max();
    const auto consider = [&](const Vector3& point) {
        const float d = glm::distance(point, local);
        if (d < nearest) {
            nearest = d;
            best = point;
        }
    };
    for (const Bounds& part : boxes) {
        const SolidShape box{SolidShape::Kind::Box, part.extents()};
        consider(part.center + ShapeMath::ClosestPoint(box, local - part.center));
    }
    // Testing i + 2 leaves out an incomplete last triangle instead of reading past the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        consider(ShapeMath::ClosestPointOnTriangle(local, triangles[i], triangles[i + 1], triangles[i + 2]));
    // Nothing considered means no shapes, so the position comes back unchanged.
    return nearest == std::numeric_limits<float>::max() ? position : t.TransformPoint(best);
}

const char* MeshCollider::InvalidReason() const {
    if (triangles.size() % 3 != 0) return "triangles must list three corners for each triangle";
    for (const Bounds& part : boxes) {
        // Finiteness comes first because a NaN size would pass the <= 0 test below.
        if (!ShapeMath::Finite(part.center) || !ShapeMath::Finite(part.size)) return "its boxes must be finite";
        if (part.size.x <= 0.0f || part.size.y <= 0.0f || part.size.z <= 0.0f)
            return "every box must be greater than zero on every axis";
    }
    for (const Vector3& corner : triangles)
        if (!ShapeMath::Finite(corner)) return "its triangles must be finite";
    return nullptr;
}

}  // namespace engine
