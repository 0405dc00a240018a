#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/math/bounds.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class BulletWorld;
struct ColliderRecord;
struct Pose;
struct SolidShape;
}  // namespace physics_detail

// A shape in the physics world. It takes part while enabled on an active object: the
// nearest enabled Rigidbody on its object or above it carries it; without one it stays
// where its transform puts it.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    template <class F> void Fields(F& f) {
        f("isTrigger", isTrigger_);
        if constexpr (std::is_same_v<F, FieldReader>) ValuesChanged();
    }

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
    // Whether every write of its values goes through `ValuesChanged`, so the physics world
    // need not look at it while it stands still.
    virtual bool TellsChanges() const { return false; }
    physics_detail::ColliderRecord* record() const { return record_; }

protected:
    // After a write of a value its shape or its part in the world is made of.
    void ValuesChanged();
    template <class V> void Change(V& field, V value) {
        field = value;
        ValuesChanged();
    }
    void LayerChanged() override { ValuesChanged(); }

private:
    friend class physics_detail::BulletWorld;
    bool isTrigger_ = false;
    physics_detail::BulletWorld* world_ = nullptr;
    physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
