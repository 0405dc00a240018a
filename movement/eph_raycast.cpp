/*
 * Casts rays and a capsule, ignoring triggers, to tell movement code what lies ahead and below.
 * The functions keep no state: results go into the caller's references, and the stop weight is
 * smoothed over time only because the caller passes the last value back in.
 */
#include "movement/eph_raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/physics.h"
#include "engine/schedule/time.h"

namespace com::quillon::games {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vec;
using engine::Vector3;

namespace {

// 0 is x and 2 is z; any other value counts as y, the upright capsule.
Vector3 Axis(int direction) {
    if (direction == 0) return Vec::right();
    if (direction == 2) return Vec::forward();
    return Vec::up();
}

}  // namespace

bool EPHRaycast::CheckForwardRayCollision(const engine::Transform& transform, const Vector3& direction,
                                          const engine::CapsuleCollider& capsule, engine::RaycastHit& hit,
                                          int layerMask, float distance, bool) {
    // The origin lies 0.2 behind the front and the ray is 0.2 longer to make up for it, so a
    // surface right at the front is still ahead of the origin. A lying capsule of height 1.8
    // starts at 0.9 - 0.2 = 0.7.
    const Vector3 local = capsule.direction() == 1 ? Vec::up() * capsule.height() - Vec::forward() * 0.2f
                                                 : Vec::forward() * (capsule.height() * 0.5f - 0.2f);
    const Vector3 origin = transform.TransformPoint(local);
    return Physics::Raycast(origin, direction, hit, distance + 0.2f, layerMask, QueryTriggerInteraction::Ignore);
}

void EPHRaycast::CheckMoveStopWeight(const engine::Rigidbody& rigidbody, const engine::CapsuleCollider& capsule,
                                     int layerMask, engine::RaycastHit& hit, float& moveStopWeight, float maxDistance,
                                     float smooth, bool) {
    // Lies just below 0 because the lerp only creeps toward its target; this way it passes 0 and
    // the clamp below makes it exactly 0.
    float target = -0.01f;
    const Vector3 velocity = rigidbody.velocity();
    // A body at rest gives no direction to sweep, and a zero distance would divide by zero; in
    // both cases the weight just decays.
    if (Vec::SqrMagnitude(velocity) > 1e-8f && maxDistance > 0.0f) {
        const engine::Transform& transform = *capsule.transform();
        const Vector3 centre = transform.TransformPoint(capsule.center());
        const Vector3 axis = engine::Quat::Rotate(transform.rotation(), Axis(capsule.direction()));
        // Distance from the centre to each end sphere's centre: height 1.8 and radius 0.3 give
        // 0.6. A capsule no taller than its diameter gives 0 and is swept as a sphere.
        const float half = std::max(0.0f, capsule.height() * 0.5f - capsule.radius());
        if (Physics::CapsuleCast(centre + axis * half, centre - axis * half, capsule.radius(), Vec::Normalize(velocity),
                                 hit, maxDistance, layerMask, QueryTriggerInteraction::Ignore))
            target = 1.0f - hit.distance / maxDistance;
    }
    // Capped at 1 so that a long frame lands on the target and does not overshoot it.
    const float step = engine::Mathf::Clamp01(smooth * engine::Time::deltaTime);
    moveStopWeight = std::max(0.0f, engine::Mathf::Lerp(moveStopWeight, target, step));
}

bool EPHRaycast::CheckGroundLevel(const engine::Transform& transform, const engine::CapsuleCollider& capsule,
                                  engine::RaycastHit& hit, FloatMinMax& groundLevel, float groundDetectionDistance,
                                  float zOffset, int groundLayerMask, float, float, bool) {
    const float lift = capsule.center().y;
    // Starting at the height of the capsule's centre keeps ground level with the feet below the
    // origin; the ray is longer by the same lift.
    const Vector3 origin = transform.position() + Vec::up() * lift + transform.forward() * zOffset;
    // A miss leaves groundLevel unchanged, so callers must go by the return value.
    if (!Physics::Raycast(origin, Vec::down(), hit, lift + groundDetectionDistance, groundLayerMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    groundLevel.min = hit.point.y;
    // A drop of 0.126 becomes 0.13; ground above the transform's position gives a negative value.
    groundLevel.max = std::round((transform.position().y - hit.point.y) * 100.0f) / 100.0f;
    groundLevel.current = 1.0f;
    return true;
}

}  // namespace com::quillon::games
