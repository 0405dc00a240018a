/*
 * Reports a wheel's state from its physics record and checks its settings. The readers use the
 * record only when its wheelIndex is zero or more; otherwise they answer as a wheel at rest in the
 * air.
 */
#include "engine/physics/wheel_collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/detail/records.h"
#include "engine/physics/detail/shape_math.h"

namespace engine {

ENGINE_COMPONENT(WheelCollider);

float WheelCollider::rpm() const { return record() && record()->wheelIndex >= 0 ? record()->rpm : 0.0f; }

bool WheelCollider::isGrounded() const { return record() && record()->wheelIndex >= 0 && record()->grounded; }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    if (record() && record()->wheelIndex >= 0) {
        position = record()->wheelPose.position;
        rotation = record()->wheelPose.rotation;
        return;
    }
    // With no simulated wheel, the pose is the object's rotation and the centre lowered by the
    // full suspension travel, as if the spring hung loose.
    const Transform& t = *transform();
    rotation = t.rotation();
    position = t.TransformPoint(center) - t.up() * suspensionDistance;
}

const char* WheelCollider::InvalidReason() const {
    // Must come before the range checks: comparisons with NaN are false, so a NaN would slip
    // through all of them.
    const bool finite = physics_detail::ShapeMath::Finite(center) && std::isfinite(radius) &&
                        std::isfinite(suspensionDistance) && std::isfinite(suspensionSpring.spring) &&
                        std::isfinite(suspensionSpring.damper) && std::isfinite(suspensionSpring.targetPosition);
    if (!finite) return "its sizes and spring must be finite";
    if (radius <= 0.0f) return "radius must be greater than zero";
    // Zero is allowed here, unlike for the radius.
    if (suspensionDistance < 0.0f || suspensionSpring.spring < 0.0f || suspensionSpring.damper < 0.0f)
        return "suspensionDistance, spring and damper must be zero or more";
    if (suspensionSpring.targetPosition < 0.0f || suspensionSpring.targetPosition > 1.0f)
        return "suspensionSpring.targetPosition must be from 0 to 1";
    return nullptr;
}

}  // namespace engine
