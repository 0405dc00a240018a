/*
 * Keeps a sphere's centre and radius private, so that outside code alters them through setters
 * that both go through Change.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(const Vector3& value) { Change(center_, value); }
    void SetRadius(float value) { Change(radius_, value); }

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center_);
        f("radius", radius_);
        // Runs after both fields have been visited, so the check sees the pair as loaded.
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;
    // Rests on the setters using Change; a new setter that wrote a field directly would break this
    // answer.
    bool TellsChanges() const override { return true; }

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
