#pragma once
#include "engine/physics/field_checks.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

// The radius grows with the larger of the transform's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    template <class F> void Fields(F& f) {
        Collider2D::Fields(f);
        f("radius", radius);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Outline(Outline2D& out) const override;
    const char* InvalidReason() const override;
};

}  // namespace engine
