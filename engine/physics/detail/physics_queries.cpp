/*
 * Answers ray casts, shape sweeps and overlap tests against the colliders of a Bullet world. Rays
 * and sphere overlaps walk the broadphase's two trees directly and test each candidate's solids or
 * triangles here, while sweeps and other overlaps hand a temporary probe shape to Bullet and sort
 * out what its callbacks report. In each path a QueryFilter decides which colliders count. Rays
 * and sweeps gather their results in a HitList, whose nearest distance also shortens the rest of a
 * single-hit ray. The tree walks and OverlapReused work in lists held by PhysicsQueries, so those
 * calls share state from one query to the next.
 */
#include "engine/physics/detail/physics_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/shape_builder.h"

namespace engine::physics_detail {

namespace {

// Touching counts as overlapping; this absorbs the rounding of Bullet's distances.
constexpr float kTouching = 1e-4f;
// Broadphase bounds may end exactly where a ray does; candidates are sought a little further.
constexpr float kBoundsSlack = 0.05f;

// Orders hits by distance and breaks ties by the order number of the record. Two colliders both
// met at 3.0 thus come out the same way whichever the tree happened to reach first.
bool Sooner(const QueryHit& x, const QueryHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.record->order < y.record->order;
}

}  // namespace

// Keeps the nearest hit of each collider, or only the nearest of all.
class HitList {
public:
    explicit HitList(bool all) : all_(all) {}

    // In nearest mode one hit is held and replaced only by a sooner one. In the other mode a
    // collider can arrive several times, since a mesh is tested box by box and then by its
    // triangles, so its entry is found and lowered: hits at 5 and then 3 on one record leave a
    // single entry at 3.
    void Add(const QueryHit& hit) {
        if (!all_) {
            if (!nearest_ || Sooner(hit, *nearest_)) nearest_ = hit;
            return;
        }
        const auto same =
            std::find_if(hits_.begin(), hits_.end(), [&](const QueryHit& h) { return h.record == hit.record; });
        if (same == hits_.end()) {
            hits_.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    // How far a hit may still be to count.
    float limit(float reach) const { return nearest_ ? nearest_->distance : reach; }
    const std::optional<QueryHit>& nearest() const { return nearest_; }
    // In nearest mode without a hit, `hits_` was never filled, so this falls through to an empty
    // list. In the other mode the list is moved out, which makes this the last call on the object.
    std::vector<QueryHit> Sorted() {
        if (nearest_) return {*nearest_};
        std::sort(hits_.begin(), hits_.end(), Sooner);
        return std::move(hits_);
    }

private:
    bool all_;
    std::optional<QueryHit> nearest_;
    std::vector<QueryHit> hits_;
};

namespace {

// Keeps the smallest fraction along the ray. Returning the fraction makes Bullet ignore triangles
// farther than the one just met.
struct TriangleHit final : btTriangleRaycastCallback {
    TriangleHit(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to) {}
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        if (fraction < best) {
            best = fraction;
            hitNormal = normal;
        }
        return fraction;
    }
    // Real fractions lie between 0 and 1, so a value still above 1 after the cast means that no
    // triangle was met.
    btScalar best = 2.0f;
    btVector3 hitNormal{0, 1, 0};
};

// Meets each candidate's solids exactly, in the candidate's own frame.
class RayVisitor {
public:
    RayVisitor(const BulletWorld& world, const Vector3& origin, const Vector3& direction, float reach,
               const QueryFilter& filter, HitList& hits)
        : world_(world), origin_(origin), direction_(direction), reach_(reach), filter_(filter), hits_(hits) {}

    float limit() const { return hits_.limit(reach_); }

    // A body is handled through its list of solids, each with its own filter test and its own pose
    // composed from the body's. An object without a body stands for one collider, looked up with
    // child -1 and placed by its record.
    void Visit(const btBroadphaseProxy& proxy) {
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (const BodyRecord* body = BulletWorld::BodyOf(object)) {
            // A wheel's ray always meets its own chassis first; a body none of whose solids
            // may be hit costs no pose.
            std::optional<Pose> placed;
            for (ColliderRecord* solid : body->solids) {
                if (!filter_.Accepts(*solid)) continue;
                if (!placed) placed = FromBt(object.getWorldTransform());
                AcceptedSolid(*solid, solid->solid, *placed * solid->inBody);
            }
            return;
        }
        ColliderRecord* record = world_.ColliderAt(object, -1);
        if (!record || !filter_.Accepts(*record)) return;
        const Pose& placed = record->placed;
        if (record->kind == ColliderKind::Terrain) {
            if (record->heightShape) Triangles(*record, *record->heightShape, placed);
            return;
        }
        if (record->kind != ColliderKind::Mesh) {
            AcceptedSolid(*record, record->solid, placed);
            return;
        }
        // A mesh may hold boxes, a triangle shape or both, and all of them are tried. HitList
        // merges the several hits that this can give for one record.
        for (const auto& [box, at] : record->meshBoxes) AcceptedSolid(*record, box, placed * at);
        if (record->triangleShape) Triangles(*record, *record->triangleShape, placed);
    }

private:
    // Turns the ray into the solid's frame instead of moving the solid. A pose only rotates and
    // shifts, so the distance found there holds in the world unchanged, and only the normal has to
    // be rotated back.
    void AcceptedSolid(ColliderRecord& record, const SolidShape& shape, const Pose& placed) {
        const Quaternion back = glm::inverse(placed.rotation);
        const auto hit = ShapeMath::Raycast(shape, back * (origin_ - placed.position), back * direction_, limit());
        if (hit) Add(record, hit->distance, placed.rotation * hit->normal);
    }

    // Triangle meshes and height grids walk only the cells along the ray.
    template <class Shape> void Triangles(ColliderRecord& record, Shape& shape, const Pose& placed) {
        // The ray is cut at the nearest hit so far, and the fraction found is a share of that
        // shorter ray. With a limit of 20, a fraction of 0.25 is a hit at distance 5. The same
        // `reach` must therefore be used to build the end point and to scale the result.
        const float reach = limit();
        const btVector3 from = ToBt(placed.ToLocal(origin_));
        const btVector3 to = ToBt(placed.ToLocal(origin_ + direction_ * reach));
        TriangleHit hit(from, to);
        shape.performRaycast(&hit, from, to);
        if (hit.best > 1.0f) return;
        Add(record, hit.best * reach, glm::normalize(placed.rotation * FromBt(hit.hitNormal)));
    }

    void Add(ColliderRecord& record, float distance, const Vector3& normal) {
        hits_.Add({&record, distance, origin_ + direction_ * distance, normal});
    }

    const BulletWorld& world_;
    Vector3 origin_, direction_;
    float reach_;
    const QueryFilter& filter_;
    HitList& hits_;
};

// Starts loading the grandchildren of an inner node (or a leaf's proxy).
void Prefetch(const btDbvtNode& node) {
    // The node must be an inner one, because its children are dereferenced here. A child that is a
    // leaf keeps its proxy pointer in the storage of `childs[0]` and null in `childs[1]`;
    // prefetching null is harmless, as a prefetch does not fault.
    for (const btDbvtNode* child : node.childs) {
        __builtin_prefetch(child->childs[0]);
        __builtin_prefetch(child->childs[1]);
    }
}

// Where a ray enters a box, if it does before `limit`. The entry only grows and the exit
// only shrinks from axis to axis, so testing them once after all three axes decides as a test
// after each would; without the branches the tree walk's two tests a node run side by side.
[[gnu::always_inline]] inline bool Enters(const btDbvtVolume& box, const Vector3& origin, const Vector3& inverse,
                                          float limit, float& enter) {
    // Starting at 0 and `limit` drops boxes behind the origin or past the limit, and gives an
    // entry of 0 when the origin is inside. For a ray from 0 along +x and a box from 4 to 6 on
    // that axis, a is 3.95 and b is 6.05 with the slack, so the ray enters at 3.95.
    float near = 0.0f, far = limit;
    for (int axis = 0; axis < 3; ++axis) {
        const float a = (box.Mins()[axis] - kBoundsSlack - origin[axis]) * inverse[axis];
        const float b = (box.Maxs()[axis] + kBoundsSlack - origin[axis]) * inverse[axis];
        const bool swapped = a > b;
        near = std::max(near, swapped ? b : a);
        far = std::min(far, swapped ? a : b);
    }
    enter = near;
    return !(near > far);
}

// Tests a sphere against the solids of each candidate, exactly.
class SphereVisitor final : public btBroadphaseAabbCallback {
public:
    SphereVisitor(const BulletWorld& world, const Vector3& centre, float radius, const QueryFilter& filter,
                  std::vector<ColliderRecord*>& found)
        : world_(world), centre_(centre), radius_(radius), filter_(filter), found_(found) {}

    // A body can add several of its solids, one for each that touches. Overlap calls this directly
    // and does not read the returned value.
    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const BodyRecord* body = BulletWorld::BodyOf(object)) {
            const Pose placed = FromBt(object.getWorldTransform());
            for (ColliderRecord* solid : body->solids)
                if (filter_.Accepts(*solid) && Touches(solid->solid, placed * solid->inBody)) found_.push_back(solid);
            return true;
        }
        ColliderRecord* record = world_.ColliderAt(object, -1);
        if (record && filter_.Accepts(*record) && Touches(*record, record->placed)) found_.push_back(record);
        return true;
    }

private:
    bool Touches(const SolidShape& shape, const Pose& placed) const {
        const Vector3 local = placed.ToLocal(centre_);
        return glm::distance(ShapeMath::ClosestPoint(shape, local), local) <= radius_ + kTouching;
    }

    // Picks the test by kind. A mesh tries its boxes first and stops at the first that touches, so
    // the triangles are walked only when no box does.
    bool Touches(const ColliderRecord& record, const Pose& placed) const {
        if (record.kind == ColliderKind::Terrain)
            return record.heightShape && TouchesTriangles(*record.heightShape, placed);
        if (record.kind != ColliderKind::Mesh) return Touches(record.solid, placed);
        for (const auto& [box, at] : record.meshBoxes)
            if (Touches(box, placed * at)) return true;
        return record.triangleShape && TouchesTriangles(*record.triangleShape, placed);
    }

    // The shape hands over the triangles near the sphere's bounding box, and each is then measured
    // exactly by its closest point. The limit includes the touching tolerance, so a radius of 0.5
    // searches and compares with 0.5001. Once `touched` is set, later triangles cannot clear it.
    bool TouchesTriangles(const btConcaveShape& triangles, const Pose& placed) const {
        struct Nearest final : btTriangleCallback {
            Vector3 point;
            float limit;
            bool touched = false;
            void processTriangle(btVector3* corner, int, int) override {
                const Vector3 closest =
                    ShapeMath::ClosestPointOnTriangle(point, FromBt(corner[0]), FromBt(corner[1]), FromBt(corner[2]));
                touched = touched || glm::distance(closest, point) <= limit;
            }
        } nearest;
        nearest.point = placed.ToLocal(centre_);
        nearest.limit = radius_ + kTouching;
        const btVector3 reach(nearest.limit, nearest.limit, nearest.limit);
        triangles.processAllTriangles(&nearest, ToBt(nearest.point) - reach, ToBt(nearest.point) + reach);
        return nearest.touched;
    }

    const BulletWorld& world_;
    Vector3 centre_;
    float radius_;
    const QueryFilter& filter_;
    std::vector<ColliderRecord*>& found_;
};

// A coarse test for the broadphase stage: a body passes when at least one of its solids is
// accepted. Bullet may then still report another solid of that body, which is why both callbacks
// filter the actual collider again.
bool ObjectWanted(const BulletWorld& world, const btCollisionObject& object, const QueryFilter& filter) {
    if (const BodyRecord* body = BulletWorld::BodyOf(object))
        return std::any_of(body->solids.begin(), body->solids.end(),
                           [&](const ColliderRecord* solid) { return filter.Accepts(*solid); });
    const ColliderRecord* record = world.ColliderAt(object, -1);
    return record && filter.Accepts(*record);
}

// The collider a sweep met: a body's solid is told by its child index, or else by being
// the nearest to the point met.
ColliderRecord* SweptCollider(const BulletWorld& world, const btCollisionObject& object, int child,
                              const Vector3& point) {
    const BodyRecord* body = BulletWorld::BodyOf(object);
    // With fewer than two solids there is nothing to choose between. Otherwise the child index is
    // used as an index into `solids`, so that list has to keep the order of the compound's
    // children.
    if (!body || body->solids.size() < 2) return world.ColliderAt(object, child);
    if (child >= 0 && child < static_cast<int>(body->solids.size()))
        return body->solids[static_cast<std::size_t>(child)];
    // Without a usable child index, each solid's closest point is measured against the point met.
    // On equal distances the earlier solid in the list is kept.
    ColliderRecord* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (ColliderRecord* solid : body->solids) {
        const float d = glm::distance(solid->collider->ClosestPoint(point), point);
        if (d < best) {
            best = d;
            nearest = solid;
        }
    }
    return nearest;
}

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const BulletWorld& world, const QueryFilter& filter, const std::vector<ColliderRecord*>& starting,
                  float reach, const Vector3& direction, HitList& hits, SweepMode mode)
        : world_(world),
          filter_(filter),
          starting_(starting),
          reach_(reach),
          direction_(direction),
          hits_(hits),
          mode_(mode) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               ObjectWanted(world_, *static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
    }

    // Returning `m_closestHitFraction` unchanged rejects a hit without shortening the sweep, so
    // something farther along can still be found. Lowering it lets Bullet skip whatever lies
    // beyond.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        // For a compound shape Bullet passes the child's index in `m_triangleIndex`; -1 stands for
        // no index.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Despite the field's name, Bullet gives the hit point of a convex sweep in world space,
        // so unlike the normal it needs no transform.
        const Vector3 point = FromBt(result.m_hitPointLocal);
        ColliderRecord* record = SweptCollider(world_, object, child, point);
        // Colliders overlapped at the start are left out here: in All mode Sweep has already
        // listed them at distance 0, and in Blocking mode the list is empty.
        if (!record || !filter_.Accepts(*record) ||
            std::find(starting_.begin(), starting_.end(), record) != starting_.end())
            return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const Vector3 unit = glm::normalize(FromBt(normal));
        // A mover slides along or away from what it touches; only surfaces it heads into stop it.
        if (mode_ == SweepMode::Blocking && glm::dot(unit, direction_) > -1e-4f) return m_closestHitFraction;
        hits_.Add({record, result.m_hitFraction * reach_, point, unit});
        // In All mode the fraction stays as it was, because lowering it would hide the colliders
        // behind this one.
        if (mode_ != SweepMode::All) m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

private:
    const BulletWorld& world_;
    const QueryFilter& filter_;
    const std::vector<ColliderRecord*>& starting_;
    float reach_;
    Vector3 direction_;
    HitList& hits_;
    SweepMode mode_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const BulletWorld& world, const btCollisionObject& probe, const QueryFilter& filter)
        : world_(world), probe_(probe), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) &&
               ObjectWanted(world_, *static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
    }

    // Called for each contact point, so one collider can be added to `found` several times. The
    // collider comes from the shape's user pointer if that is set, else from the object and child
    // index.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouching) return 0;
        const bool probeFirst = a->getCollisionObject() == &probe_;
        const btCollisionObjectWrapper& other = probeFirst ? *b : *a;
        auto* record = static_cast<ColliderRecord*>(other.getCollisionShape()->getUserPointer());
        if (!record) record = world_.ColliderAt(*other.getCollisionObject(), other.m_index);
        if (!record || !filter_.Accepts(*record)) return 0;
        // Bullet's normal points from b towards a. Flipping it when the probe is b makes it point
        // from the collider towards the probe in both cases. The depth is the negated distance, so
        // a distance of -0.2 is stored as 0.2.
        const Vector3 normal = FromBt(point.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
        found.push_back({record, normal, -point.getDistance()});
        return 0;
    }

    std::vector<Penetration> found;

private:
    const BulletWorld& world_;
    const btCollisionObject& probe_;
    const QueryFilter& filter_;
};

}  // namespace

bool QueryFilter::Accepts(const ColliderRecord& record) const {
    if (record.role == Role::None || record.role == Role::Wheel) return false;
    if (record.trigger && !hitTriggers) return false;
    // Bit n of the mask stands for layer n: mask 8 accepts layer 3, since 8 >> 3 is 1. The layer
    // must be below the width of an unsigned int for the shift to be defined.
    if (!((static_cast<unsigned>(layerMask) >> record.layer) & 1u)) return false;
    // The custom test runs last and sees only colliders that passed the rest; without one they are
    // accepted.
    return !accept || accept(context, record);
}

std::optional<QueryHit> PhysicsQueries::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                const QueryFilter& filter) {
    HitList hits(false);
    Cast(origin, direction, maxDistance, filter, hits);
    return hits.nearest();
}

std::vector<QueryHit> PhysicsQueries::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
    HitList hits(true);
    Cast(origin, direction, maxDistance, filter, hits);
    return hits.Sorted();
}

// Distances count in multiples of `direction`, so they are lengths only if it has unit length. The
// walk's stack is a member, so a filter's `accept` must not cast another ray through the same
// object while this one runs.
void PhysicsQueries::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                          HitList& hits) {
    world_.Prepare();
    const float reach = ReachWithinWorld(origin, direction, maxDistance, 1.0f);
    if (reach < 0.0f) return;
    RayVisitor visitor(world_, origin, direction, reach, filter, hits);
    // A zero component gets a huge inverse instead of infinity, which would give NaN for an origin
    // exactly on a box face. An origin between the faces then gets a huge negative and a huge
    // positive value and the axis does not restrict the ray; one outside gets two of the same sign
    // and misses.
    const Vector3 inverse(direction.x == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction.x,
                          direction.y == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction.y,
                          direction.z == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction.z);
    // Through both of the broadphase's trees, nearer boxes first and none beyond the
    // nearest hit so far, so a ray that meets something early looks at little of the tree.
    for (const btDbvt& tree : world_.broadphase().m_sets) {
        float enter = 0.0f;
        if (!tree.m_root || !Enters(tree.m_root->volume, origin, inverse, visitor.limit(), enter)) continue;
        stack_.clear();
        stack_.emplace_back(tree.m_root, enter);
        while (!stack_.empty()) {
            const auto [node, entry] = stack_.back();
            stack_.pop_back();
            // The limit may have shrunk since this node was pushed, so its entry is compared
            // again. An equal entry is still visited.
            if (entry > visitor.limit()) continue;
            if (node->isleaf()) {
                visitor.Visit(*static_cast<const btBroadphaseProxy*>(node->data));
                continue;
            }
            // The tree's nodes lie scattered in memory; fetching the next level early hides
            // much of the wait for them.
            Prefetch(*node);
            float near = 0.0f, far = 0.0f;
            const bool first = Enters(node->childs[0]->volume, origin, inverse, visitor.limit(), near);
            const bool second = Enters(node->childs[1]->volume, origin, inverse, visitor.limit(), far);
            // The last node pushed is the first popped, so the nearer child goes on last. With
            // entries 2 and 5, the child at 5 is pushed first and waits until the one at 2 is
            // finished.
            if (first && second && near < far) {
                stack_.emplace_back(node->childs[1], far);
                stack_.emplace_back(node->childs[0], near);
            } else {
                if (first) stack_.emplace_back(node->childs[0], near);
                if (second) stack_.emplace_back(node->childs[1], far);
            }
        }
    }
}

// Long rays are cut where they leave the world's bounds, which keeps them precise; -1 when
// the ray never enters them.
float PhysicsQueries::ReachWithinWorld(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       float margin) const {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return -1.0f;
    btVector3 low, high;
    world_.dynamics().getBroadphase()->getBroadphaseAabb(low, high);
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float min = low[axis] - margin, max = high[axis] + margin;
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < min || origin[axis] > max) return -1.0f;
            continue;
        }
        float near = (min - origin[axis]) / direction[axis];
        float far = (max - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    // The result is measured from the origin, even when that lies outside the bounds. With bounds
    // ending at x = 100 and a margin of 1, a ray from 0 along +x is cut at 101.
    return enter > leave ? -1.0f : leave;
}

std::vector<QueryHit> PhysicsQueries::Sweep(const SolidShape& shape, const Pose& start, const Vector3& direction,
                                            float maxDistance, const QueryFilter& filter, SweepMode mode) {
    world_.Prepare();
    // Covers both a capsule's radius plus half segment and a box's half diagonal, so one margin
    // serves the different kinds. It keeps a shape whose centre is outside the bounds but whose
    // body still reaches in; half extents of (1, 2, 2) give 3, and a margin of 4.
    const float size = shape.radius + shape.halfSegment + glm::length(shape.halfExtents);
    const float reach = ReachWithinWorld(start.position, direction, maxDistance, size + 1.0f);
    if (reach < 0.0f) return {};
    std::vector<ColliderRecord*> starting;
    if (mode != SweepMode::Blocking) starting = Overlap(shape, start, filter);
    HitList hits(mode == SweepMode::All);
    // Colliders already overlapped have no surface that was run into, so they get distance 0 and a
    // normal against the motion.
    if (mode == SweepMode::All)
        for (ColliderRecord* record : starting)
            hits.Add({record, 0.0f, record->collider->ClosestPoint(start.position), -direction});
    if (reach <= 0.0f) return hits.Sorted();
    // The probe has to live until the sweep returns. The cast below relies on ShapeBuilder::Solid
    // giving a convex shape for every kind of solid.
    const std::unique_ptr<btCollisionShape> probe = ShapeBuilder::Solid(shape);
    SweepCallback callback(world_, filter, starting, reach, direction, hits, mode);
    const Pose end{start.position + direction * reach, start.rotation};
    world_.dynamics().convexSweepTest(static_cast<const btConvexShape*>(probe.get()), ToBt(start), ToBt(end), callback);
    return hits.Sorted();
}

std::vector<ColliderRecord*> PhysicsQueries::Overlap(const SolidShape& shape, const Pose& pose,
                                                     const QueryFilter& filter) {
    std::vector<ColliderRecord*> records;
    Overlap(shape, pose, filter, records);
    return records;
}

// The returned list is overwritten by the next call of this method, so a caller that needs it
// longer must copy it. Sweep and the other overload fill lists of their own and leave it alone.
const std::vector<ColliderRecord*>& PhysicsQueries::OverlapReused(const SolidShape& shape, const Pose& pose,
                                                                  const QueryFilter& filter) {
    Overlap(shape, pose, filter, overlap_);
    return overlap_;
}

void PhysicsQueries::Overlap(const SolidShape& shape, const Pose& pose, const QueryFilter& filter,
                             std::vector<ColliderRecord*>& records) {
    records.clear();
    // A sphere needs only the distance from its centre to each solid, so it skips building a probe
    // and running Bullet's contact test.
    if (shape.kind == SolidShape::Kind::Sphere) {
        world_.Prepare();
        SphereVisitor visitor(world_, pose.position, shape.radius, filter, records);
        const btVector3 reach(shape.radius, shape.radius, shape.radius);
        const btDbvtVolume box = btDbvtVolume::FromMM(ToBt(pose.position) - reach, ToBt(pose.position) + reach);
        for (const btDbvt& tree : world_.broadphase().m_sets) {
            if (!tree.m_root) continue;
            nodes_.assign(1, tree.m_root);
            while (!nodes_.empty()) {
                const btDbvtNode* node = nodes_.back();
                nodes_.pop_back();
                if (!Intersect(node->volume, box)) continue;
                if (node->isleaf()) {
                    visitor.process(static_cast<const btBroadphaseProxy*>(node->data));
                    continue;
                }
                Prefetch(*node);
                nodes_.push_back(node->childs[0]);
                nodes_.push_back(node->childs[1]);
            }
        }
    } else {
        for (const Penetration& touch : Penetrations(shape, pose, filter)) records.push_back(touch.record);
    }
    // Sorting makes the result independent of the tree's layout and brings repeats of a record
    // together, which `unique` needs. Repeats are normal here, since Penetrations gives one entry
    // per contact point.
    std::sort(records.begin(), records.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
    records.erase(std::unique(records.begin(), records.end()), records.end());
}

std::vector<Penetration> PhysicsQueries::Penetrations(const SolidShape& shape, const Pose& pose,
                                                      const QueryFilter& filter) {
    world_.Prepare();
    const std::unique_ptr<btCollisionShape> probeShape = ShapeBuilder::Solid(shape);
    // The probe is a local object that is not added to the world. It holds a bare pointer to the
    // shape, which is declared before it and so outlives it.
    btCollisionObject probe;
    probe.setCollisionShape(probeShape.get());
    probe.setWorldTransform(ToBt(pose));
    OverlapCallback callback(world_, probe, filter);
    world_.dynamics().contactTest(&probe, callback);
    return std::move(callback.found);
}

}  // namespace engine::physics_detail
