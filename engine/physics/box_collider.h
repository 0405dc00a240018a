#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("center", center);
        f("size", size);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;
    bool Stamp(physics_detail::ShapeStamp& stamp) const override;
};

}  // namespace engine
