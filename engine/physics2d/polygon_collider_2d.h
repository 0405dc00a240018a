#pragma once
#include <vector>

#include "engine/physics/field_checks.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

// A simple polygon of any number of points, concave ones too: it is split into convex
// pieces. Fewer than 3 points, no area or crossing edges make no shape.
class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points;

    template <class F> void Fields(F& f) {
        Collider2D::Fields(f);
        f("points", points);
        physics_detail::RefuseInvalid(f, *this);
    }

    bool Outline(Outline2D& out) const override;
    const char* InvalidReason() const override;

private:
    // The pieces of the points last split, as a polygon rarely changes.
    mutable std::vector<Vector2> splitPoints_;
    mutable std::vector<std::vector<Vector2>> pieces_;
    mutable const char* problem_ = nullptr;
    mutable bool split_ = false;
    void Split() const;
};

}  // namespace engine
