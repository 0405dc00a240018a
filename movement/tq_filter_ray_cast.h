#pragma once
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "movement/eph_collider_filter.h"

namespace com::quillon::games {

// Casts and overlaps that keep only the colliders a filter accepts. The casts start
// `BACK_OFFSET` behind their origin, so a collider the origin already touches is found too,
// look at the nearest eight hits and give the nearest kept one with a positive distance.
// Each returns the count of kept results.
class tqFilterRayCast {
public:
    static constexpr float BACK_OFFSET = 0.5f;
    static constexpr int kHitBuffer = 8;

    static int Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                       float maxDistance, int layerMask, IEPHColliderFilter& filter,
                       engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);
    static int SphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                          engine::RaycastHit& hit, float maxDistance, int layerMask, IEPHColliderFilter& filter,
                          engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);
    static int BoxCast(const engine::Vector3& center, const engine::Vector3& halfExtents,
                       const engine::Vector3& direction, const engine::Quaternion& orientation,
                       engine::RaycastHit& hit, float maxDistance, int layerMask, IEPHColliderFilter& filter,
                       engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);
    static int CapsuleCast(const engine::Vector3& point1, const engine::Vector3& point2, float radius,
                           const engine::Vector3& direction, engine::RaycastHit& hit, float maxDistance,
                           int layerMask, IEPHColliderFilter& filter,
                           engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);
    // Fill `results` and keep, in order at its front, only the colliders the filter accepts.
    static int OverlapBox(const engine::Vector3& center, const engine::Vector3& halfExtents,
                          const engine::Quaternion& orientation, std::vector<engine::Collider*>& results,
                          int layerMask, IEPHColliderFilter& filter,
                          engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);
    static int OverlapCapsule(const engine::Vector3& point0, const engine::Vector3& point1, float radius,
                              std::vector<engine::Collider*>& results, int layerMask, IEPHColliderFilter& filter,
                              engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Ignore);

    // The nearest kept hit with a positive distance among the first `kHitBuffer`.
    static int GetClosestHit(const std::vector<engine::RaycastHit>& hits, engine::RaycastHit& closest,
                             IEPHColliderFilter& filter);
    // Compacts `found` into `results` (up to its size) to the colliders the filter keeps.
    static int GetFilteredHits(const std::vector<engine::Collider*>& found, std::vector<engine::Collider*>& results,
                               IEPHColliderFilter& filter);
};

}  // namespace com::quillon::games
