/*
 * Holds a box's centre and size, reports writes made through its setters to the physics world, and
 * builds its solid on request.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    const Vector3& size() const { return size_; }
    void SetCenter(const Vector3& value) { Change(center_, value); }
    void SetSize(const Vector3& value) { Change(size_, value); }

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center_);
        f("size", size_);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;
    // A new setter must also write through Change, or the physics world may overlook its value
    // while the collider stands still.
    bool TellsChanges() const override { return true; }

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace engine
