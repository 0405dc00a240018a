#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"
#include "engine/physics/joint_spring.h"

namespace engine {

// A wheel of the Rigidbody above it: a ray down from the wheel's top through its travel,
// with a spring, driven by motor torque and held by brake torque. The suspension hangs
// along the object's down axis; the wheel rolls about its right axis.
class WheelCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    // Newton metres, and degrees (positive turns right).
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center);
        f("radius", radius);
        f("suspensionDistance", suspensionDistance);
        f("suspensionSpring", suspensionSpring);
        physics_detail::RefuseInvalid(f, *this);
    }

    // Turns per minute in the last physics step.
    float rpm() const;
    bool isGrounded() const;
    // Where the wheel is and how it is turned, steering and rolling included.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    const char* InvalidReason() const override;
};

}  // namespace engine
