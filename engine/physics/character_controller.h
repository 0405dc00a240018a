#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/field_checks.h"

namespace engine {

// What a move of a character controller ran into.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }

// An upright capsule moved only by Move: it slides along walls, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit` degrees, and keeps `skinWidth` away from what
// it touches. Static and kinematic colliders stop it; dynamic bodies stop it too, and are
// pushed along only with `pushDynamicBodies`. Triggers and its own object's colliders do
// not stop it.
class CharacterController final : public Collider {
public:
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool pushDynamicBodies = false;
    // Whether other colliders meet it; its own moves collide either way.
    bool detectCollisions = true;

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("slopeLimit", slopeLimit);
        f("stepOffset", stepOffset);
        f("skinWidth", skinWidth);
        f("center", center);
        f("radius", radius);
        f("height", height);
        f("pushDynamicBodies", pushDynamicBodies);
        physics_detail::RefuseInvalid(f, *this);
    }

    CollisionFlags Move(const Vector3& motion);
    // Whether the last move ended on walkable ground.
    bool isGrounded() const { return grounded_; }
    // How fast the last move went (its distance over that frame's time).
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    bool Solid(const Vector3& scale, physics_detail::SolidShape& shape, physics_detail::Pose& offset) const override;
    const char* InvalidReason() const override;

private:
    bool grounded_ = false;
    Vector3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
