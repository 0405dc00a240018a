#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class BulletWorld;
struct ColliderRecord;
struct Pose;
struct ShapeStamp;
struct SolidShape;
}  // namespace physics_detail

// A shape in the physics world. It takes part while enabled on an active object: the
// nearest enabled Rigidbody on its object or above it carries it; without one it stays
// where its transform puts it.
class Collider : public Behaviour {
public:
    bool isTrigger = false;

    template <class F> void Fields(F& f) { f("isTrigger", isTrigger); }

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    virtual Bounds bounds() const;
    // The point of the collider nearest to `position`; the position itself when inside.
    virtual Vector3 ClosestPoint(const Vector3& position) const;

    // For the physics world: the solid in the frame of this transform's world pose, sizes
    // scaled by `scale`; false when there is none (meshes, wheels) or the values are bad.
    virtual bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const;
    // Why the values cannot make a shape, or null when they can.
    virtual const char* InvalidReason() const { return nullptr; }
    // The shape values as bits; false for shapes that are not a single solid.
    virtual bool Stamp(physics_detail::ShapeStamp& /*stamp*/) const { return false; }
    physics_detail::ColliderRecord* record() const { return record_; }

private:
    friend class physics_detail::BulletWorld;
    physics_detail::BulletWorld* world_ = nullptr;
    physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
