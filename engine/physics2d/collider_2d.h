#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace engine {

class Rigidbody2D;

namespace physics2d_detail {
class Box2DWorld;
struct ColliderRecord2D;
}  // namespace physics2d_detail

// A collider's shape in its own transform's frame, offset applied and scale not: one circle,
// or convex pieces of at most 8 points each.
struct Outline2D {
    bool circle = false;
    Vector2 center{0.0f};
    float radius = 0.0f;
    std::vector<std::vector<Vector2>> pieces;
};

// A shape in the 2D world, the world x-y plane, sized by its transform's scale. It takes part
// while enabled on an active object: the nearest enabled Rigidbody2D on its object or above
// carries it; without one it stays where its transform puts it, and may be moved or turned
// by that transform.
class Collider2D : public Behaviour {
public:
    Vector2 offset{0.0f};
    bool isTrigger = false;

    template <class F> void Fields(F& f) {
        f("offset", offset);
        f("isTrigger", isTrigger);
    }

    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;

    Rigidbody2D* attachedRigidbody() const;
    // False when the values make no shape.
    virtual bool Outline(Outline2D& out) const = 0;
    // Why the values make no shape, or null when they do.
    virtual const char* InvalidReason() const { return nullptr; }

private:
    friend class physics2d_detail::Box2DWorld;
    physics2d_detail::Box2DWorld* world_ = nullptr;
    physics2d_detail::ColliderRecord2D* record_ = nullptr;
};

}  // namespace engine
