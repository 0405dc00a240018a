#pragma once
#include "engine/math/types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a sweep met. The pointers are valid for the call that filled the hit.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    // The body's transform when there is a body, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace engine
