/*
 * Serves as the static front of the physics world: it checks arguments, turns them into shapes,
 * poses and filters, and hands them to the current engine's BulletWorld. Rays go straight to its
 * queries, while sphere, box and capsule casts pass through the local Sweep. What comes back are
 * internal records, which ToHit and ToColliders translate into the public colliders, bodies and
 * transforms. Casts and overlaps with bad numbers log an error and report nothing, whereas a zero
 * direction reports nothing silently. No state is kept here; gravity, the trigger setting and the
 * ignore rules live in the world.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/physics_queries.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// The identity rotation; w comes first in this constructor.
const Quaternion kUnturned(1.0f, 0.0f, 0.0f, 0.0f);

// Looked up again on each call, so queries follow whichever engine is current and no reference
// outlives it here.
BulletWorld& World() { return Engine::Current().Module<PhysicsWorld>().bullet(); }

QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    // UseGlobal is resolved at the moment of the query, so a later change of the world's setting
    // affects the next query. Ignore and Collide override that setting either way.
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? World().queriesHitTriggers
                                                                        : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

RaycastHit ToHit(const QueryHit& found) {
    RaycastHit hit;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = found.record->collider;
    // A record without a body belongs to a collider that no Rigidbody carries, and the hit's
    // rigidbody is then null.
    hit.rigidbody = found.record->body ? found.record->body->rigidbody : nullptr;
    // The body's transform wins over the collider's. A hit on a child collider of a moving body
    // therefore names the body's object here, while hit.collider still names the child.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : hit.collider->transform();
    return hit;
}

std::vector<RaycastHit> ToHits(const std::vector<QueryHit>& found) {
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const QueryHit& each : found) hits.push_back(ToHit(each));
    return hits;
}

std::vector<Collider*> ToColliders(const std::vector<ColliderRecord*>& records) {
    std::vector<Collider*> colliders;
    colliders.reserve(records.size());
    for (const ColliderRecord* record : records) colliders.push_back(record->collider);
    return colliders;
}

// Returns true when the call must stop, which is the reverse of the fine flag passed in. Callers
// put their whole argument check into that flag and return an empty result at once on true.
bool Refuse(const char* call, bool fine) {
    if (fine) return false;
    Debug::LogError(fmt::format("Physics.{}: an argument is not finite or is negative; nothing is reported", call));
    return true;
}

bool Finite(const Vector3& v) { return ShapeMath::Finite(v); }

// Zero is accepted; NaN, infinity and negative values are not. Distances are not tested with this,
// because infinity is their default, so the casts refuse only a NaN distance.
bool Size(float value) { return std::isfinite(value) && value >= 0.0f; }

// A radius below 0.0001 is raised to it so the shape never has zero size. This matters for
// overlaps of radius 0; the sphere casts turn that case into a ray before getting here.
SolidShape Sphere(float radius) {
    SolidShape shape;
    shape.kind = SolidShape::Kind::Sphere;
    shape.radius = std::max(radius, 1e-4f);
    return shape;
}

// A capsule between the centres of its caps: its shape and where it stands.
std::pair<SolidShape, Pose> Capsule(const Vector3& a, const Vector3& b, float radius) {
    // Example: a = (0, 0, 0) and b = (0, 0, 4) give length 4, halfSegment 2, the middle (0, 0, 2)
    // and a turn taking the y axis onto z. The caps lie beyond a and b, so with radius 0.5 the
    // whole capsule is 5 long.
    const Vector3 axis = b - a;
    const float length = glm::length(axis);
    SolidShape shape;
    shape.kind = SolidShape::Kind::Capsule;
    shape.radius = std::max(radius, 1e-4f);
    shape.halfSegment = length * 0.5f;
    // The shape's own segment runs along y, hence the turn from y to the axis. When the two points
    // coincide there is no axis to divide by, and the capsule stays unturned, being in effect a
    // sphere.
    const Quaternion turn = length > 1e-6f ? Quat::FromToRotation(Vector3(0.0f, 1.0f, 0.0f), axis / length) : kUnturned;
    return {shape, Pose{(a + b) * 0.5f, turn}};
}

// The shared path of the sphere, box and capsule casts. Arguments must have been checked by the
// caller already; this only normalizes the direction, so that its length does not stretch
// maxDistance, and builds the filter.
std::vector<QueryHit> Sweep(const SolidShape& shape, const Pose& start, const Vector3& direction, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers, SweepMode mode) {
    const Vector3 unit = Vec::Normalize(direction);
    // A zero direction gives no hits and no error, the same as in the ray casts.
    if (unit == Vector3(0.0f)) return {};
    return World().queries().Sweep(shape, start, unit, maxDistance, Filter(layerMask, triggers), mode);
}

}  // namespace

Vector3 Physics::gravity() { return World().gravity(); }

void Physics::SetGravity(const Vector3& gravity) {
    // A refused vector leaves the previous gravity in force.
    if (Refuse("SetGravity", Finite(gravity))) return;
    World().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // An infinite maxDistance is allowed and means no limit; only NaN is refused.
    if (Refuse("Raycast", Finite(origin) && Finite(direction) && !std::isnan(maxDistance))) return false;
    const Vector3 unit = Vec::Normalize(direction);
    if (unit == Vector3(0.0f)) return false;
    const auto found = World().queries().Raycast(origin, unit, maxDistance, Filter(layerMask, triggers));
    // On a miss or a refusal hit keeps what the caller had in it, so it may be read only after
    // true.
    if (!found) return false;
    hit = ToHit(*found);
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    if (Refuse("RaycastAll", Finite(origin) && Finite(direction) && !std::isnan(maxDistance))) return {};
    const Vector3 unit = Vec::Normalize(direction);
    if (unit == Vector3(0.0f)) return {};
    return ToHits(World().queries().RaycastAll(origin, unit, maxDistance, Filter(layerMask, triggers)));
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (Refuse("SphereCast", Finite(origin) && Finite(direction) && Size(radius) && !std::isnan(maxDistance)))
        return false;
    // Comes after the check, so a bad argument is logged under SphereCast. A ray also replaces the
    // sweep's treatment of colliders at the start, as the result is exactly that of Raycast.
    if (radius == 0.0f) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    const auto found =
        Sweep(Sphere(radius), Pose{origin, kUnturned}, direction, maxDistance, layerMask, triggers, SweepMode::Nearest);
    // Nearest mode still returns a list, so an empty one is the miss and the front is the hit.
    if (found.empty()) return false;
    hit = ToHit(found.front());
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (Refuse("SphereCastAll", Finite(origin) && Finite(direction) && Size(radius) && !std::isnan(maxDistance)))
        return {};
    // As in SphereCast, a zero radius becomes a ray, and RaycastAll's results are returned as they
    // are.
    if (radius == 0.0f) return RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    return ToHits(
        Sweep(Sphere(radius), Pose{origin, kUnturned}, direction, maxDistance, layerMask, triggers, SweepMode::All));
}

namespace {

// The box of a box cast, or false (with the refusal logged) for values it cannot take.
bool CastBox(const char* call, const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
             const Quaternion& orientation, float maxDistance, SolidShape& box) {
    // One bad axis is enough to refuse the box.
    const bool sizes = Size(halfExtents.x) && Size(halfExtents.y) && Size(halfExtents.z);
    if (Refuse(call, Finite(center) && Finite(direction) && sizes && ShapeMath::Finite(orientation) &&
                         !std::isnan(maxDistance)))
        return false;
    // Flat boxes are thickened axis by axis: (0, 1, 2) becomes (0.0001, 1, 2). Only halfExtents is
    // written, so the callers rely on a default SolidShape being a box.
    box.halfExtents = glm::max(halfExtents, Vector3(1e-4f));
    return true;
}

}  // namespace

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    SolidShape box;
    if (!CastBox("BoxCast", center, halfExtents, direction, orientation, maxDistance, box)) return false;
    // The orientation is normalized only after CastBox has found it finite. Callers may thus pass
    // a quaternion that is not of unit length without scaling the box.
    const auto found = Sweep(box, Pose{center, glm::normalize(orientation)}, direction, maxDistance, layerMask,
                             triggers, SweepMode::Nearest);
    if (found.empty()) return false;
    hit = ToHit(found.front());
    return true;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    SolidShape box;
    if (!CastBox("BoxCastAll", center, halfExtents, direction, orientation, maxDistance, box)) return {};
    return ToHits(Sweep(box, Pose{center, glm::normalize(orientation)}, direction, maxDistance, layerMask, triggers,
                        SweepMode::All));
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (Refuse("CapsuleCast",
               Finite(point1) && Finite(point2) && Finite(direction) && Size(radius) && !std::isnan(maxDistance)))
        return false;
    // Unlike SphereCast, a zero radius does not become a ray here: Capsule raises it to 0.0001 and
    // the sweep goes ahead. The pose starts midway between the two points, and the whole capsule
    // moves from there.
    const auto [shape, start] = Capsule(point1, point2, radius);
    const auto found = Sweep(shape, start, direction, maxDistance, layerMask, triggers, SweepMode::Nearest);
    if (found.empty()) return false;
    hit = ToHit(found.front());
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (Refuse("OverlapSphere", Finite(position) && Size(radius))) return {};
    return ToColliders(
        World().queries().Overlap(Sphere(radius), Pose{position, kUnturned}, Filter(layerMask, triggers)));
}

int Physics::OverlapSphere(const Vector3& position, float radius, std::vector<Collider*>& results, int layerMask,
                           QueryTriggerInteraction triggers) {
    // Emptied before the check, so a refused call leaves no colliders of an earlier query behind.
    // Clearing keeps the vector's capacity, which is what lets repeated calls avoid allocating.
    results.clear();
    if (Refuse("OverlapSphere", Finite(position) && Size(radius))) return 0;
    for (const ColliderRecord* record :
         World().queries().OverlapReused(Sphere(radius), Pose{position, kUnturned}, Filter(layerMask, triggers)))
        results.push_back(record->collider);
    return static_cast<int>(results.size());
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    // On refusal the buffer is left untouched, old pointers included, and the 0 returned says none
    // of them count.
    if (Refuse("OverlapSphere", Finite(position) && Size(radius))) return 0;
    std::size_t count = 0;
    for (const ColliderRecord* record :
         World().queries().OverlapReused(Sphere(radius), Pose{position, kUnturned}, Filter(layerMask, triggers))) {
        // The buffer's size, not its capacity, is the limit, so callers must size it beforehand;
        // an empty vector yields 0. With 3 slots and 5 overlaps the first 3 in query order are
        // kept and 3 is returned. With fewer overlaps than slots, the entries past the count keep
        // their old values.
        if (count == results.size()) break;
        results[count++] = record->collider;
    }
    return static_cast<int>(count);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    const bool sizes = Size(halfExtents.x) && Size(halfExtents.y) && Size(halfExtents.z);
    if (Refuse("OverlapBox", Finite(center) && sizes && ShapeMath::Finite(orientation))) return {};
    SolidShape box;
    // The same minimum thickness as in CastBox, so a box of zero extent can still be used as a
    // shape.
    box.halfExtents = glm::max(halfExtents, Vector3(1e-4f));
    return ToColliders(
        World().queries().Overlap(box, Pose{center, glm::normalize(orientation)}, Filter(layerMask, triggers)));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (Refuse("OverlapCapsule", Finite(point0) && Finite(point1) && Size(radius))) return {};
    // Coincident points and a zero radius both pass the check; Capsule makes a tiny upright shape
    // of them.
    const auto [shape, pose] = Capsule(point0, point1, radius);
    return ToColliders(World().queries().Overlap(shape, pose, Filter(layerMask, triggers)));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Gathers the full list just to see whether it is empty. A refused argument is logged as
    // OverlapSphere and answers false, which looks the same as finding nothing.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { World().SetPairIgnored(a, b, ignore); }

bool Physics::GetIgnoreCollision(Collider& a, Collider& b) { return World().PairIgnored(a, b); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The limit matches the 32 bits of a layer mask. Out of range layers are logged and change
    // nothing.
    if (layer1 < 0 || layer2 < 0 || layer1 > 31 || layer2 > 31) {
        Debug::LogError(
            fmt::format("Physics.IgnoreLayerCollision: layers must be from 0 to 31, not {} and {}", layer1, layer2));
        return;
    }
    // The world keeps which layers do collide, so the flag is reversed here and again in
    // GetIgnoreLayerCollision: ignore = true stores false, and the getter turns that back into
    // true.
    World().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !World().LayersCollide(layer1, layer2); }

}  // namespace engine
