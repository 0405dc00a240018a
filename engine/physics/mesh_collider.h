#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

// Static scenery made of boxes and triangles in the object's local space. It does not move
// with a body: under a Rigidbody it is left out of the world, with an error. Its boxes and
// triangles are taken when it joins the world and again whenever their count changes.
class MeshCollider final : public Collider {
public:
    std::vector<Bounds> boxes;
    // Three corners per triangle.
    std::vector<Vector3> triangles;

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("boxes", boxes);
        f("triangles", triangles);
        physics_detail::RefuseInvalid(f, *this);
    }

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    const char* InvalidReason() const override;
};

}  // namespace engine
