#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

// Bullet's solver already acts on points this far apart, so for collisions they count as
// touching; triggers count only what overlaps.
constexpr float kCollisionReach = 0.02f;

// The ids are those of colliders and bodies, so a live one is of the type asked for.
template <class T> T* Find(ObjectId id) { return static_cast<T*>(ObjectTable::Find(id)); }

// Behaviours that answer one of the calls: the others would do nothing with them.
constexpr unsigned kAnyCall = 0x3f;

bool Answers(const Component& component, unsigned calls) { return (component.type().contactCalls & calls) != 0; }

// The objects a side's calls go to: the collider's, and its body's when that differs.
std::array<GameObject*, 2> Audience(ObjectId collider, ObjectId body) {
    std::array<GameObject*, 2> objects{nullptr, nullptr};
    if (const Collider* self = Find<Collider>(collider)) objects[0] = self->gameObject();
    if (const Rigidbody* carrier = Find<Rigidbody>(body); carrier && carrier->gameObject() != objects[0])
        objects[1] = carrier->gameObject();
    return objects;
}

bool Listens(const GameObject* object, unsigned calls) {
    for (const auto& component : object->components())
        if (Answers(*component, calls) && static_cast<const Behaviour&>(*component).isActiveAndEnabled()) return true;
    return false;
}

bool AnyoneListens(ObjectId collider, ObjectId body, unsigned calls) {
    for (const GameObject* object : Audience(collider, body))
        if (object && Listens(object, calls)) return true;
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
    if (Resting()) {
        Refresh();
        return;
    }
    // The lists of the update before last are kept for their storage.
    nextPairs_.clear();
    nextPoints_.clear();
    Collect(nextPairs_, nextPoints_);
    const std::vector<Event> events = Compare(nextPairs_);
    std::swap(pairs_, nextPairs_);
    std::swap(points_, nextPoints_);
    dropped_ = false;
    for (const Event& event : events) Send(event);
}

ContactTracker::Kept ContactTracker::Look(const btPersistentManifold& manifold) {
    Kept kept{&manifold, manifold.getBody0(), manifold.getBody1(), false, 0, 0};
    kept.asleep = !kept.body0->isActive() && !kept.body1->isActive();
    return kept;
}

// Whether every manifold is one kept from the last update (see `Same`), so that the pairs
// touching are those of then, and none of them makes a call.
bool ContactTracker::Resting() const {
    btDispatcher& dispatcher = *world_.dynamics().getDispatcher();
    if (dropped_ || static_cast<std::size_t>(dispatcher.getNumManifolds()) != kept_.size()) return false;
    for (std::size_t i = 0; i < kept_.size(); ++i)
        if (!Same(kept_[i], Look(*dispatcher.getManifoldByIndexInternal(static_cast<int>(i))))) return false;
    return true;
}

// The pairs stay as they are, less their points; only the bodies' velocities are read anew.
void ContactTracker::Refresh() {
    for (Pair& pair : pairs_) {
        pair.heard = false;
        pair.firstPoint = 0;
        pair.pointCount = 0;
        pair.velocityA = VelocityOf(*pair.recordA);
        pair.velocityB = VelocityOf(*pair.recordB);
    }
    points_.clear();
}

// Looked up once per update for each collider in a contact.
bool ContactTracker::Heard(ColliderRecord& record) const {
    if (record.heardAt == updates_) return record.heard;
    record.heardAt = updates_;
    const GameObject* body = record.body ? record.body->rigidbody->gameObject() : nullptr;
    record.heard = Listens(record.collider->gameObject(), kAnyCall) ||
                   (body && body != record.collider->gameObject() && Listens(body, kAnyCall));
    return record.heard;
}

void ContactTracker::Collect(std::vector<Pair>& merged, std::vector<Point>& points) {
    std::vector<Pair>& found = found_;
    found.clear();
    std::vector<Kept>& kept = nextKept_;
    kept.clear();
    std::vector<Run>& runs = nextRuns_;
    runs.clear();
    btDispatcher& dispatcher = *world_.dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Kept entry = Look(manifold);
        entry.firstRun = static_cast<std::uint32_t>(runs.size());
        if (!entry.asleep || !Reuse(static_cast<std::size_t>(i), entry, found, points, runs))
            Read(manifold, found, points, runs);
        entry.runCount = static_cast<std::uint32_t>(runs.size()) - entry.firstRun;
        kept.push_back(entry);
    }
    std::swap(kept_, nextKept_);
    std::swap(runs_, nextRuns_);
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) {
        return Before(x, y) || (!Before(y, x) && x.firstPoint < y.firstPoint);
    });
    // One pair of colliders may show in more than one manifold: its points are joined.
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
}

ContactTracker::Pair ContactTracker::Make(ColliderRecord& a, ColliderRecord& b, bool trigger,
                                          std::size_t firstPoint) const {
    Pair pair;
    pair.first = a.order;
    pair.second = b.order;
    pair.a = a.id;
    pair.b = b.id;
    pair.recordA = &a;
    pair.recordB = &b;
    pair.bodyA = a.body ? a.body->id : ObjectId{};
    pair.bodyB = b.body ? b.body->id : ObjectId{};
    pair.trigger = trigger;
    pair.awake = Awake(a) || Awake(b);
    pair.velocityA = VelocityOf(a);
    pair.velocityB = VelocityOf(b);
    pair.firstPoint = static_cast<std::uint32_t>(firstPoint);
    return pair;
}

void ContactTracker::Read(const btPersistentManifold& manifold, std::vector<Pair>& found, std::vector<Point>& points,
                          std::vector<Run>& runs) {
    if (manifold.getNumContacts() == 0) return;
    const std::size_t firstRun = runs.size();
    // Only a compound's points tell its solids apart; other objects stand for one collider.
    const bool split0 = manifold.getBody0()->getCollisionShape()->isCompound();
    const bool split1 = manifold.getBody1()->getCollisionShape()->isCompound();
    ColliderRecord* whole0 = split0 ? nullptr : world_.ColliderAt(*manifold.getBody0(), -1);
    ColliderRecord* whole1 = split1 ? nullptr : world_.ColliderAt(*manifold.getBody1(), -1);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        const int child0 = split0 ? point.m_index0 : -1;
        const int child1 = split1 ? point.m_index1 : -1;
        ColliderRecord* a = split0 ? world_.ColliderAt(*manifold.getBody0(), child0) : whole0;
        ColliderRecord* b = split1 ? world_.ColliderAt(*manifold.getBody1(), child1) : whole1;
        if (!a || !b) continue;
        const bool trigger = a->trigger || b->trigger;
        if (point.getDistance() > (trigger ? 0.0f : kCollisionReach)) continue;
        if (!trigger && !Dynamic(*a) && !Dynamic(*b)) continue;
        if (runs.size() == firstRun || runs.back().child0 != child0 || runs.back().child1 != child1)
            runs.push_back({child0, child1, trigger});
        Vector3 normal = FromBt(point.m_normalWorldOnB);
        if (a->order > b->order) {
            std::swap(a, b);
            normal = -normal;
        }
        if (found.empty() || found.back().first != a->order || found.back().second != b->order) {
            Pair pair = Make(*a, *b, trigger, points.size());
            // A sleeping pair that touched after the last update too makes no call in this one,
            // so neither its listeners nor its points are needed.
            pair.heard = (pair.awake || !Current(pair)) && (Heard(*a) || Heard(*b));
            found.push_back(pair);
        }
        Pair& pair = found.back();
        if (!pair.heard || pair.pointCount == kMostPoints) continue;
        points.push_back(
            {FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal, point.getDistance()});
        ++pair.pointCount;
    }
}

// Bullet leaves a manifold alone while neither of its objects is active. One whose objects
// both slept through the last update and this step is the one read then, with the same
// points, so its pairs can be made again from the runs kept, without reading it. Anything
// that changes how its points map to colliders (a new solid, trigger flag, kinematic flag,
// layer, ignored pair, a collider or body leaving) takes an object out of Bullet or cleans
// its pairs, which frees the manifold; waking an object keeps it active for longer than
// a step. Its pairs touched after the last update, so they are not heard and keep no points.
bool ContactTracker::Same(const Kept& was, const Kept& now) {
    return was.asleep && now.asleep && was.manifold == now.manifold && was.body0 == now.body0 && was.body1 == now.body1;
}

// The colliders of each of the manifold's runs, in join order, if its points still name
// them as they did.
bool ContactTracker::Match(const Kept& kept, std::array<Sides, kMostPoints>& sides) const {
    if (kept.runCount > kMostPoints) return false;
    for (std::uint32_t k = 0; k < kept.runCount; ++k) {
        const Run& run = runs_[kept.firstRun + k];
        ColliderRecord* a = world_.ColliderAt(*kept.body0, run.child0);
        ColliderRecord* b = world_.ColliderAt(*kept.body1, run.child1);
        if (!a || !b || (a->trigger || b->trigger) != run.trigger) return false;
        if (!run.trigger && !Dynamic(*a) && !Dynamic(*b)) return false;
        sides[k] = a->order > b->order ? Sides(b, a) : Sides(a, b);
    }
    return true;
}

bool ContactTracker::Reuse(std::size_t index, const Kept& now, std::vector<Pair>& found, std::vector<Point>& points,
                           std::vector<Run>& runs) const {
    if (index >= kept_.size() || !Same(kept_[index], now)) return false;
    const Kept& was = kept_[index];
    std::array<Sides, kMostPoints> sides;
    if (!Match(was, sides)) return false;
    for (std::uint32_t k = 0; k < was.runCount; ++k) {
        const Run& run = runs_[was.firstRun + k];
        runs.push_back(run);
        auto [a, b] = sides[k];
        if (!found.empty() && found.back().first == a->order && found.back().second == b->order) continue;
        found.push_back(Make(*a, *b, run.trigger, points.size()));
    }
    return true;
}

// Sleeping pairs stay touching without stay calls, as a sleeping body sends none.
std::vector<ContactTracker::Event> ContactTracker::Compare(const std::vector<Pair>& now) const {
    return ComparePairs(pairs_, now, [](const Pair& pair) { return pair.awake && pair.heard; });
}

bool ContactTracker::Current(const Pair& pair) const { return PairCurrent(pairs_, pair); }

void ContactTracker::Drop(const ColliderRecord& record, bool notify) {
    const std::vector<Pair> ended = DropPairs(pairs_, record.order);
    dropped_ = true;
    if (!notify) return;
    for (const Pair& pair : ended) Send({Phase::Exit, pair});
}

namespace {

struct Side {
    ObjectId self, other, selfBody, otherBody;
};

template <class Call> void CallSide(const Side& side, const char* name, unsigned calls, Call call) {
    physics_detail::CallSide<Collider>(
        Audience(side.self, side.selfBody), side.self, side.other, name,
        [calls](const Component& component) { return Answers(component, calls); }, call);
}

}  // namespace

void ContactTracker::Send(const Event& event) const {
    const Pair& pair = event.pair;
    const int phase = static_cast<int>(event.phase);
    const unsigned call = ContactCallBit(pair.trigger, phase);
    if (!AnyoneListens(pair.a, pair.bodyA, call) && !AnyoneListens(pair.b, pair.bodyB, call)) return;
    const char* name = CallName(pair.trigger, phase);
    for (int flip = 0; flip < 2; ++flip) {
        // A call may have ended the contact (by disabling a collider), which sent its exits.
        if (event.phase != Phase::Exit && dropped_ && !Current(pair)) return;
        const Side side =
            flip ? Side{pair.b, pair.a, pair.bodyB, pair.bodyA} : Side{pair.a, pair.b, pair.bodyA, pair.bodyB};
        if (pair.trigger) {
            CallSide(side, name, call, [phase](Behaviour& behaviour, Collider& other) {
                if (phase == 0) behaviour.OnTriggerEnter(other);
                if (phase == 1) behaviour.OnTriggerStay(other);
                if (phase == 2) behaviour.OnTriggerExit(other);
            });
            continue;
        }
        const Vector3 relative = flip ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
        CallSide(side, name, call, [&](Behaviour& behaviour, Collider& other) {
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
