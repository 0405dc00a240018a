/*
 * Turns a box's centre and size into the half extents and offset that the other collider code
 * works with, once its values have passed the check.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

bool BoxCollider::Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const {
    if (InvalidReason()) return false;
    // Taking the absolute value after scaling keeps a mirrored box positive: size 2 at scale -3
    // gives half extent 3.
    shape = {physics_detail::SolidShape::Kind::Box, glm::abs(size_ * scale) * 0.5f};
    offset = {center_ * scale, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    return true;
}

const char* BoxCollider::InvalidReason() const {
    // NaN compares false with everything, so the size test below would let it through.
    if (!physics_detail::ShapeMath::Finite(center_) || !physics_detail::ShapeMath::Finite(size_))
        return "center and size must be finite";
    if (size_.x <= 0.0f || size_.y <= 0.0f || size_.z <= 0.0f) return "size must be greater than zero on every axis";
    return nullptr;
}

}  // namespace engine
