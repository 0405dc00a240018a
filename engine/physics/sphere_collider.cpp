/*
 * Builds the sphere that physics uses from a centre, a radius and the object's scale, and gives
 * out nothing when InvalidReason finds a fault.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider);

bool SphereCollider::Solid(const Vector3& scale, physics_detail::SolidShape& shape,
                           physics_detail::Pose& offset) const {
    if (InvalidReason()) return false;
    const Vector3 size = glm::abs(scale);
    // A sphere can't stretch by axis, so the largest absolute scale wins: radius 0.5 under scale
    // (1, -3, 2) becomes 1.5.
    shape = {physics_detail::SolidShape::Kind::Sphere, Vector3(0.0f), radius_ * std::max({size.x, size.y, size.z})};
    offset = {center_ * scale, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    return true;
}

const char* SphereCollider::InvalidReason() const {
    // Finiteness is tested first because a NaN radius would pass the comparison below.
    if (!physics_detail::ShapeMath::Finite(center_) || !std::isfinite(radius_)) return "center and radius must be finite";
    if (radius_ <= 0.0f) return "radius must be greater than zero";
    return nullptr;
}

}  // namespace engine
