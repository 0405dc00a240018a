/*
 * Builds a capsule solid from a radius, a whole height and an axis number, under any scale. The
 * value check runs first because the axis number indexes the scale vector.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/math/quat.h"
#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(CapsuleCollider);

namespace {

// Turns the solid's Y axis onto the chosen local axis.
Quaternion AxisTurn(int direction) {
    // Minus 90 degrees about Z takes +Y to +X; plus 90 about X, below, takes +Y to +Z.
    if (direction == 0) return Quat::AngleAxis(-90.0f, Vector3(0.0f, 0.0f, 1.0f));
    if (direction == 2) return Quat::AngleAxis(90.0f, Vector3(1.0f, 0.0f, 0.0f));
    return Quat::identity();
}

}  // namespace

bool CapsuleCollider::Solid(const Vector3& scale, physics_detail::SolidShape& shape,
                            physics_detail::Pose& offset) const {
    if (InvalidReason()) return false;
    const Vector3 size = glm::abs(scale);
    const float along = size[direction_];
    // Wraps round to the two other axes, 0 and 1 for direction 2. The larger scale wins, so the
    // cross-section stays round.
    const float across = std::max(size[(direction_ + 1) % 3], size[(direction_ + 2) % 3]);
    const float r = radius_ * across;
    // Height 2 with radius 0.5 leaves a half length of 0.5 without the caps; a negative result
    // becomes 0, a sphere.
    shape = {physics_detail::SolidShape::Kind::Capsule, Vector3(0.0f), r, std::max(0.0f, height_ * along * 0.5f - r)};
    offset = {center_ * scale, AxisTurn(direction_)};
    return true;
}

const char* CapsuleCollider::InvalidReason() const {
    if (!physics_detail::ShapeMath::Finite(center_) || !std::isfinite(radius_) || !std::isfinite(height_))
        return "center, radius and height must be finite";
    if (radius_ <= 0.0f || height_ <= 0.0f) return "radius and height must be greater than zero";
    if (direction_ < 0 || direction_ > 2) return "direction must be 0 (X), 1 (Y) or 2 (Z)";
    return nullptr;
}

}  // namespace engine
