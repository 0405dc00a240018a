/*
 * Declares a rectangle collider whose size is its full width and height, one unit each by default,
 * centred on the inherited offset.
 */
#pragma once
#include "engine/physics/field_checks.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f};

    template <class F> void Fields(F& f) {
        Collider2D::Fields(f);
        f("size", size);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Outline(Outline2D& out) const override;
    const char* InvalidReason() const override;
};

}  // namespace engine
