#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/detail/records.h"

namespace engine::physics_detail {

class BulletWorld;
class HitList;

// Which colliders a query may report.
struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    // A further test; null lets every collider through.
    bool (*accept)(const void* context, const ColliderRecord& record) = nullptr;
    const void* context = nullptr;

    bool Accepts(const ColliderRecord& record) const;
};

struct QueryHit {
    ColliderRecord* record = nullptr;
    float distance = 0.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
};

// How a sweep treats what it meets: the nearest hit, leaving out colliders the shape
// overlaps at the start; every collider, those at the start at distance 0; or the nearest
// surface the shape moves into, overlapping at the start or not (for movers).
enum class SweepMode { Nearest, All, Blocking };

struct Penetration {
    ColliderRecord* record = nullptr;
    Vector3 normal{0.0f};  // out of the other collider, towards the probe
    float depth = 0.0f;    // how far the probe reaches in
};

// Ray casts, sweeps and overlap tests. Candidates come from Bullet's broadphase; rays meet
// solids exactly, sweeps and overlaps go through Bullet's narrow phase.
class PhysicsQueries {
public:
    explicit PhysicsQueries(BulletWorld& world) : world_(world) {}

    // `direction` is a unit vector. Results are nearest first, one per collider.
    std::optional<QueryHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    const QueryFilter& filter);
    std::vector<QueryHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     const QueryFilter& filter);
    std::vector<QueryHit> Sweep(const SolidShape& shape, const Pose& start, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter, SweepMode mode);
    // In join order.
    std::vector<ColliderRecord*> Overlap(const SolidShape& shape, const Pose& pose, const QueryFilter& filter);
    // The same into a list this object keeps, valid until the next call; a sphere allocates
    // nothing once the list has had room.
    const std::vector<ColliderRecord*>& OverlapReused(const SolidShape& shape, const Pose& pose,
                                                      const QueryFilter& filter);
    std::vector<Penetration> Penetrations(const SolidShape& shape, const Pose& pose, const QueryFilter& filter);

private:
    void Cast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
              HitList& hits);
    float ReachWithinWorld(const Vector3& origin, const Vector3& direction, float maxDistance, float margin) const;

    BulletWorld& world_;
    // Reused by every query that walks the broadphase's trees.
    std::vector<std::pair<const btDbvtNode*, float>> stack_;
    std::vector<const btDbvtNode*> nodes_;
    std::vector<ColliderRecord*> overlap_;

    void Overlap(const SolidShape& shape, const Pose& pose, const QueryFilter& filter,
                 std::vector<ColliderRecord*>& records);
};

}  // namespace engine::physics_detail
