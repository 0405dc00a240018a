/*
 * Runs engine casts and overlaps and passes what they find through a caller's collider filter. The
 * casts move their start back, lengthen their reach to match and leave the choice to
 * GetClosestHit; the overlaps use the shape as given and let GetFilteredHits fill the caller's
 * list. A return of 0 means nothing was kept, and the output then holds whatever the caller left
 * in it.
 */
#include "movement/tq_filter_ray_cast.h"

#include <algorithm>

#include "engine/math/vec.h"

namespace com::quillon::games {

using engine::Physics;
using engine::RaycastHit;
using engine::Vec;
using engine::Vector3;

int tqFilterRayCast::GetClosestHit(const std::vector<RaycastHit>& hits, RaycastHit& closest,
                                   IEPHColliderFilter& filter) {
    int kept = 0;
    // Hits are taken in the order given, and those past the eighth are not looked at even if the
    // filter would accept them.
    const std::size_t looked = std::min(hits.size(), static_cast<std::size_t>(kHitBuffer));
    for (std::size_t i = 0; i < looked; ++i) {
        const RaycastHit& hit = hits[i];
        if (hit.distance <= 0.0f || !filter.FilterCollider(hit.collider)) continue;
        // The first kept hit is taken unconditionally because `closest` still holds the caller's
        // old value, whose distance means nothing here.
        if (kept == 0 || hit.distance < closest.distance) closest = hit;
        ++kept;
    }
    return kept;
}

// The size of `results` is the capacity: with 3 slots and 5 accepted colliders, 3 are stored; with
// an empty vector, none. Slots past the returned count keep their old contents, so callers must
// read only that many.
int tqFilterRayCast::GetFilteredHits(const std::vector<engine::Collider*>& found,
                                     std::vector<engine::Collider*>& results, IEPHColliderFilter& filter) {
    int kept = 0;
    for (engine::Collider* collider : found) {
        if (kept == static_cast<int>(results.size())) break;
        if (filter.FilterCollider(collider)) results[static_cast<std::size_t>(kept++)] = collider;
    }
    return kept;
}

namespace {

// Normalised so the step back has a fixed length: a direction of (0, 0, 2) gives (0, 0, 0.5).
Vector3 Back(const Vector3& direction) { return Vec::Normalize(direction) * tqFilterRayCast::BACK_OFFSET; }

}  // namespace

int tqFilterRayCast::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                             int layerMask, IEPHColliderFilter& filter, engine::QueryTriggerInteraction triggers) {
    // The added reach keeps the far end in place: with maxDistance 2 the ray is 2.5 long, from 0.5
    // behind the origin to 2 ahead. Distances count from the moved start, so a surface 1 ahead of
    // the origin reports 1.5.
    return GetClosestHit(
        Physics::RaycastAll(origin - Back(direction), direction, maxDistance + BACK_OFFSET, layerMask, triggers), hit,
        filter);
}

int tqFilterRayCast::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                                float maxDistance, int layerMask, IEPHColliderFilter& filter,
                                engine::QueryTriggerInteraction triggers) {
    return GetClosestHit(Physics::SphereCastAll(origin - Back(direction), radius, direction,
                                                maxDistance + BACK_OFFSET, layerMask, triggers),
                         hit, filter);
}

int tqFilterRayCast::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             const engine::Quaternion& orientation, RaycastHit& hit, float maxDistance, int layerMask,
                             IEPHColliderFilter& filter, engine::QueryTriggerInteraction triggers) {
    return GetClosestHit(Physics::BoxCastAll(center - Back(direction), halfExtents, direction, orientation,
                                             maxDistance + BACK_OFFSET, layerMask, triggers),
                         hit, filter);
}

// The engine has no all-hits capsule sweep: the capsule's nearest hit is the one looked at.
int tqFilterRayCast::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                                 RaycastHit& hit, float maxDistance, int layerMask, IEPHColliderFilter& filter,
                                 engine::QueryTriggerInteraction triggers) {
    RaycastHit found;
    const Vector3 back = Back(direction);
    // Both ends move by the same vector, so the capsule keeps its length and tilt.
    if (!Physics::CapsuleCast(point1 - back, point2 - back, radius, direction, found, maxDistance + BACK_OFFSET,
                              layerMask, triggers))
        return 0;
    // A list of one makes the result 0 or 1. If the filter refuses this hit the answer is 0, even
    // when an acceptable collider lies behind it.
    return GetClosestHit({found}, hit, filter);
}

int tqFilterRayCast::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                const engine::Quaternion& orientation, std::vector<engine::Collider*>& results,
                                int layerMask, IEPHColliderFilter& filter, engine::QueryTriggerInteraction triggers) {
    // No step back here: an overlap has no direction and tests the volume where it stands.
    return GetFilteredHits(Physics::OverlapBox(center, halfExtents, orientation, layerMask, triggers), results,
                           filter);
}

int tqFilterRayCast::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                    std::vector<engine::Collider*>& results, int layerMask,
                                    IEPHColliderFilter& filter, engine::QueryTriggerInteraction triggers) {
    return GetFilteredHits(Physics::OverlapCapsule(point0, point1, radius, layerMask, triggers), results, filter);
}

}  // namespace com::quillon::games
