#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

// A cylinder with half-sphere caps; `height` is the whole length, caps included, along
// the local axis `direction` (0 X, 1 Y, 2 Z). Shorter than its width it is a sphere.
class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetCenter(const Vector3& value) { Change(center_, value); }
    void SetRadius(float value) { Change(radius_, value); }
    void SetHeight(float value) { Change(height_, value); }
    void SetDirection(int value) { Change(direction_, value); }

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center_);
        f("radius", radius_);
        f("height", height_);
        f("direction", direction_);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;
    bool TellsChanges() const override { return true; }

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
