#pragma once
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// The normal points from the other collider to this one.
struct ContactPoint2D {
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
};

// A 2D contact as seen from one side, about the other side: `collider` is the other one,
// `otherCollider` this side's. The pointers are valid for the call that receives it.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's transform when it has a body, else the other collider's.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    // The other side's velocity minus this side's, after the step.
    Vector2 relativeVelocity{0.0f};
    // Empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
