#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

// A cylinder with half-sphere caps; `height` is the whole length, caps included, along
// the local axis `direction` (0 X, 1 Y, 2 Z). Shorter than its width it is a sphere.
class CapsuleCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center);
        f("radius", radius);
        f("height", height);
        f("direction", direction);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;
    bool Stamp(physics_detail::ShapeStamp& stamp) const override;
};

}  // namespace engine
