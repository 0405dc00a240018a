#pragma once
#include "engine/physics/capsule_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "movement/eph_types.h"

namespace engine {
class Transform;
}

namespace com::quillon::games {

// The casts the movement actions share.
class EPHRaycast {
public:
    // A ray along `direction` from the capsule's front: from its top (upright capsule) or its
    // nose (lying capsule), `distance` long past it.
    static bool CheckForwardRayCollision(const engine::Transform& transform, const engine::Vector3& direction,
                                         const engine::CapsuleCollider& capsule, engine::RaycastHit& hit,
                                         int layerMask, float distance, bool debugMode = false);
    // Brakes a move toward what lies ahead: the capsule swept along the body's velocity over
    // `maxDistance` gives a weight of 1 at contact falling to 0 at the end of the sweep; the
    // weight follows it by `smooth` per second and never drops below 0.
    static void CheckMoveStopWeight(const engine::Rigidbody& rigidbody, const engine::CapsuleCollider& capsule,
                                    int layerMask, engine::RaycastHit& hit, float& moveStopWeight, float maxDistance,
                                    float smooth, bool debugMode = false);
    // The solid ground below the capsule: `groundLevel.min` its height, `.max` the drop to it
    // (two decimals), `.current` 1 when found.
    static bool CheckGroundLevel(const engine::Transform& transform, const engine::CapsuleCollider& capsule,
                                 engine::RaycastHit& hit, FloatMinMax& groundLevel, float groundDetectionDistance,
                                 float zOffset, int groundLayerMask, float groundMinDistance, float groundMaxDistance,
                                 bool debugMode = false);
};

}  // namespace com::quillon::games
