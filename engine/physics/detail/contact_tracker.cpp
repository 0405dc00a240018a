#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics_detail {

namespace {

// Bullet's solver already acts on points this far apart, so for collisions they count as
// touching; triggers count only what overlaps.
constexpr float kCollisionReach = 0.02f;
constexpr std::uint32_t kMostPoints = 4;

// The ids are those of colliders and bodies, so a live one is of the type asked for.
template <class T> T* Find(ObjectId id) { return static_cast<T*>(ObjectTable::Find(id)); }

// Behaviours that may answer contact calls: the engine's physics components never do.
bool MayListen(const Component& component) {
    static const std::array<const TypeInfo*, 9> silent{
        &TypeInfoOf<BoxCollider>(),  &TypeInfoOf<SphereCollider>(),      &TypeInfoOf<CapsuleCollider>(),
        &TypeInfoOf<MeshCollider>(), &TypeInfoOf<TerrainCollider>(),     &TypeInfoOf<Terrain>(),
        &TypeInfoOf<Rigidbody>(),    &TypeInfoOf<CharacterController>(), &TypeInfoOf<WheelCollider>()};
    const TypeInfo& type = component.type();
    return type.isBehaviour && std::find(silent.begin(), silent.end(), &type) == silent.end();
}

// The objects a side's calls go to: the collider's, and its body's when that differs.
std::array<GameObject*, 2> Audience(ObjectId collider, ObjectId body) {
    std::array<GameObject*, 2> objects{nullptr, nullptr};
    if (const Collider* self = Find<Collider>(collider)) objects[0] = self->gameObject();
    if (const Rigidbody* carrier = Find<Rigidbody>(body); carrier && carrier->gameObject() != objects[0])
        objects[1] = carrier->gameObject();
    return objects;
}

bool Listens(const GameObject* object) {
    for (const auto& component : object->components())
        if (MayListen(*component) && static_cast<const Behaviour&>(*component).isActiveAndEnabled()) return true;
    return false;
}

bool AnyoneListens(ObjectId collider, ObjectId body) {
    for (const GameObject* object : Audience(collider, body))
        if (object && Listens(object)) return true;
    return false;
}

bool Dynamic(const ColliderRecord& record) { return record.body && !record.body->kinematic; }

bool Awake(const ColliderRecord& record) {
    if (record.role == Role::Controller) return true;
    return record.body && record.body->body->isActive();
}

Vector3 VelocityOf(const ColliderRecord& record) {
    if (record.body) return record.body->velocityBeforeStep;
    if (record.role == Role::Controller) return static_cast<const CharacterController*>(record.collider)->velocity();
    return Vector3(0.0f);
}

const char* CallName(bool trigger, int phase) {
    static constexpr const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                                {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[trigger ? 1 : 0][phase];
}

}  // namespace

bool ContactTracker::Before(const Pair& x, const Pair& y) { return PairBefore(x, y); }

void ContactTracker::Update() {
    ++updates_;
    std::vector<Point> points;
    std::vector<Pair> now = Collect(points);
    const std::vector<Event> events = Compare(now);
    pairs_ = std::move(now);
    points_ = std::move(points);
    for (const Event& event : events) Send(event);
}

// Looked up once per update for each collider in a contact.
bool ContactTracker::Heard(ColliderRecord& record) const {
    if (record.heardAt == updates_) return record.heard;
    record.heardAt = updates_;
    const GameObject* body = record.body ? record.body->rigidbody->gameObject() : nullptr;
    record.heard =
        Listens(record.collider->gameObject()) || (body && body != record.collider->gameObject() && Listens(body));
    return record.heard;
}

std::vector<ContactTracker::Pair> ContactTracker::Collect(std::vector<Point>& points) {
    std::vector<Pair> found;
    btDispatcher& dispatcher = *world_.dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // Only a compound's points tell its solids apart; other objects stand for one collider.
        const bool split0 = manifold.getBody0()->getCollisionShape()->isCompound();
        const bool split1 = manifold.getBody1()->getCollisionShape()->isCompound();
        ColliderRecord* whole0 = split0 ? nullptr : world_.ColliderAt(*manifold.getBody0(), -1);
        ColliderRecord* whole1 = split1 ? nullptr : world_.ColliderAt(*manifold.getBody1(), -1);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderRecord* a = split0 ? world_.ColliderAt(*manifold.getBody0(), point.m_index0) : whole0;
            ColliderRecord* b = split1 ? world_.ColliderAt(*manifold.getBody1(), point.m_index1) : whole1;
            if (!a || !b) continue;
            const bool trigger = a->trigger || b->trigger;
            if (point.getDistance() > (trigger ? 0.0f : kCollisionReach)) continue;
            if (!trigger && !Dynamic(*a) && !Dynamic(*b)) continue;
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            if (a->order > b->order) {
                std::swap(a, b);
                normal = -normal;
            }
            if (found.empty() || found.back().first != a->order || found.back().second != b->order) {
                Pair pair;
                pair.first = a->order;
                pair.second = b->order;
                pair.a = a->id;
                pair.b = b->id;
                pair.bodyA = a->body ? a->body->id : ObjectId{};
                pair.bodyB = b->body ? b->body->id : ObjectId{};
                pair.trigger = trigger;
                pair.awake = Awake(*a) || Awake(*b);
                // A sleeping pair that touched after the last update too makes no call in this one,
                // so neither its listeners nor its points are needed.
                pair.heard = (pair.awake || !Current(pair)) && (Heard(*a) || Heard(*b));
                pair.velocityA = VelocityOf(*a);
                pair.velocityB = VelocityOf(*b);
                pair.firstPoint = static_cast<std::uint32_t>(points.size());
                found.push_back(pair);
            }
            Pair& pair = found.back();
            if (!pair.heard || pair.pointCount == kMostPoints) continue;
            points.push_back({FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal,
                              point.getDistance()});
            ++pair.pointCount;
        }
    }
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) {
        return Before(x, y) || (!Before(y, x) && x.firstPoint < y.firstPoint);
    });
    // One pair of colliders may show in more than one manifold: its points are joined.
    std::vector<Pair> merged;
    for (const Pair& pair : found) {
        if (merged.empty() || Before(merged.back(), pair)) {
            merged.push_back(pair);
            continue;
        }
        Pair& into = merged.back();
        const std::uint32_t start = static_cast<std::uint32_t>(points.size());
        for (std::uint32_t k = 0; k < into.pointCount; ++k) points.push_back(points[into.firstPoint + k]);
        for (std::uint32_t k = 0; k < pair.pointCount && points.size() - start < kMostPoints; ++k)
            points.push_back(points[pair.firstPoint + k]);
        into.firstPoint = start;
        into.pointCount = static_cast<std::uint32_t>(points.size() - start);
    }
    return merged;
}

// Sleeping pairs stay touching without stay calls, as a sleeping body sends none.
std::vector<ContactTracker::Event> ContactTracker::Compare(const std::vector<Pair>& now) const {
    return ComparePairs(pairs_, now, [](const Pair& pair) { return pair.awake && pair.heard; });
}

bool ContactTracker::Current(const Pair& pair) const { return PairCurrent(pairs_, pair); }

void ContactTracker::Drop(const ColliderRecord& record, bool notify) {
    const std::vector<Pair> ended = DropPairs(pairs_, record.order);
    if (!notify) return;
    for (const Pair& pair : ended) Send({Phase::Exit, pair});
}

namespace {

struct Side {
    ObjectId self, other, selfBody, otherBody;
};

template <class Call> void CallSide(const Side& side, const char* name, Call call) {
    physics_detail::CallSide<Collider>(Audience(side.self, side.selfBody), side.self, side.other, name, MayListen,
                                       call);
}

}  // namespace

void ContactTracker::Send(const Event& event) const {
    const Pair& pair = event.pair;
    if (!AnyoneListens(pair.a, pair.bodyA) && !AnyoneListens(pair.b, pair.bodyB)) return;
    const int phase = static_cast<int>(event.phase);
    const char* name = CallName(pair.trigger, phase);
    for (int flip = 0; flip < 2; ++flip) {
        // A call may have ended the contact (by disabling a collider), which sent its exits.
        if (event.phase != Phase::Exit && !Current(pair)) return;
        const Side side =
            flip ? Side{pair.b, pair.a, pair.bodyB, pair.bodyA} : Side{pair.a, pair.b, pair.bodyA, pair.bodyB};
        if (pair.trigger) {
            CallSide(side, name, [phase](Behaviour& behaviour, Collider& other) {
                if (phase == 0) behaviour.OnTriggerEnter(other);
                if (phase == 1) behaviour.OnTriggerStay(other);
                if (phase == 2) behaviour.OnTriggerExit(other);
            });
            continue;
        }
        const Vector3 relative = flip ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
        CallSide(side, name, [&](Behaviour& behaviour, Collider& other) {
            Collision collision;
            collision.collider = &other;
            collision.rigidbody = Find<Rigidbody>(side.otherBody);
            collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other.transform();
            collision.gameObject = other.gameObject();
            collision.relativeVelocity = relative;
            Collider* self = Find<Collider>(side.self);
            if (event.phase != Phase::Exit)
                for (std::uint32_t k = 0; k < pair.pointCount; ++k) {
                    const Point& point = points_[pair.firstPoint + k];
                    collision.contacts.push_back(
                        {point.position, flip ? -point.normal : point.normal, point.separation, self, &other});
                }
            if (phase == 0) behaviour.OnCollisionEnter(collision);
            if (phase == 1) behaviour.OnCollisionStay(collision);
            if (phase == 2) behaviour.OnCollisionExit(collision);
        });
    }
}

}  // namespace engine::physics_detail
