#pragma once
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch; the normal points from the other collider to this one.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as seen from one side, about the other side. The pointers are valid for the
// call that receives it.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other body's transform when it has a body, else the other collider's.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    // The other side's velocity minus this side's, taken before the step that made the
    // contact.
    Vector3 relativeVelocity{0.0f};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
