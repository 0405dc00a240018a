/*
 * Keeps a Bullet world matched to the scene's colliders and rigidbodies and carries the results
 * back. Binding gives a collider its role: an object of its own, a solid in a body's compound, a
 * follower, a wheel, or nothing for now. A change to a body's solids takes it out of Bullet until
 * Prepare rebuilds it. A step syncs the scene into Bullet, simulates once, writes poses back and
 * then updates contacts. Watched bodies and unquiet records limit that work to what may have
 * changed, so code that alters either has to mark it, or the next step passes over the change.
 */
#include "engine/physics/detail/bullet_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/physics_queries.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/vehicle.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics_detail {

namespace {

// The user index of a Bullet object tells what its user pointer holds, a BodyRecord or a
// ColliderRecord. RecordOfObject and BodyOf test it before they cast, so pointer and index have to
// be set together.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;
// Bullet multiplies the frictions of two touching objects: two defaults give 0.6.
constexpr float kFriction = 0.7745967f;
// A body slower than this, turning and moving, for this long falls asleep.
constexpr float kSleepSpeed = 0.1f;
// Given to Bullet's gDeactivationTime, in seconds.
constexpr float kRestBeforeSleep = 0.4f;
// Counts objects added by AddOwnObject. The 257th since the last balancing makes Prepare optimize
// the broadphase.
constexpr int kRebalanceAfter = 256;
// After that first balancing, Step counts down 3, 2, 1 and optimizes once more at the end of the
// third step.
constexpr int kStepsToSettle = 3;

// The generation fills the high half, so two ids that share an index but not a generation get
// different keys. Generation 2 with index 5 gives 0x0000000200000005.
std::uint64_t KeyOf(ObjectId id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.index; }

// Puts the smaller key first, so (a, b) and (b, a) name the same entry of ignoredPairs_.
std::pair<std::uint64_t, std::uint64_t> PairKey(ObjectId a, ObjectId b) {
    const std::uint64_t x = KeyOf(a), y = KeyOf(b);
    return x < y ? std::pair(x, y) : std::pair(y, x);
}

// BuildShape stores the record on each solid's shape. A body's placeholder carries none, so null
// is a normal answer that callers have to handle.
ColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

ColliderRecord* RecordOfObject(const btCollisionObject& object) {
    return object.getUserIndex() == kColliderTag ? static_cast<ColliderRecord*>(object.getUserPointer()) : nullptr;
}

// The one collider an object stands for, if it stands for one: its own, or a body's lone
// solid without a compound.
const ColliderRecord* SingleRecord(const btCollisionObject& object) {
    // A collider with its own object answers directly. A body answers only while it is `direct`,
    // as its collision shape is then the solid's own; a body with a compound gives null, and its
    // children are judged one by one in ChildPairAllowed.
    if (const ColliderRecord* record = RecordOfObject(object)) return record;
    const BodyRecord* body = BulletWorld::BodyOf(object);
    return body && body->direct ? body->solids.front() : nullptr;
}

// Bullet's hook for the solids inside compounds: each pair of colliders is judged on its
// own, even when a body carries several of them.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderRecord* x = RecordOfShape(a);
    const ColliderRecord* y = RecordOfShape(b);
    if (!x || !y) return true;  // a query's probe
    // The world is reached through the record because the hook is a plain function with no
    // context, and it serves every world in the process.
    return x->world->Pairable(*x, *y);
}

// Pairs of standing objects are judged every step, so that a change of layer or of an
// ignored pair takes effect at once; a refused pair loses its contacts. Bullet leaves two
// sleeping objects alone, and whatever refuses a pair cleans its objects' pairs as it
// changes, so a sleeping pair needs no judging.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& object0 = *static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& object1 = *static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!object0.isActive() && !object1.isActive()) return;
    const ColliderRecord* x = SingleRecord(object0);
    const ColliderRecord* y = SingleRecord(object1);
    if (x && y && !x->world->Pairable(*x, *y)) {
        // The algorithm owns the pair's contact manifold, so destroying it is what ends contacts
        // made before the refusal. The dispatcher allocated its memory, hence the explicit
        // destructor call and freeCollisionAlgorithm instead of delete. The pointer is cleared so
        // that Bullet makes a new algorithm if the pair is allowed again.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    // Reached by pairs that pass, and by those where either side is a compound and cannot be
    // judged as a whole here.
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A body object gives its own record and a follower's object gives the body it follows. Both
// therefore compare equal in PairFilter, which keeps a trigger from pairing with the body that
// carries it.
const BodyRecord* CarrierOf(const btCollisionObject& object) {
    if (BodyRecord* body = BulletWorld::BodyOf(object)) return body;
    const ColliderRecord* record = RecordOfObject(object);
    return record ? record->body : nullptr;
}

// Things that stand still never meet, nor do the parts of one body.
struct PairFilter final : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap and then caches the pair. Layers and
    // ignored pairs can change during that time, so they are left to NearCallback and only lasting
    // facts are tested here.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a.isStaticObject() && b.isStaticObject()) return false;
        const BodyRecord* carrier = CarrierOf(a);
        // The null test matters: two objects without a body both have a null carrier, and
        // comparing alone would refuse them as parts of one body.
        return !carrier || carrier != CarrierOf(b);
    }
};

Pose PoseOf(const Transform& t) { return {t.position(), t.rotation()}; }

std::string Describe(const Component& component) {
    return fmt::format("{} on '{}'", component.TypeName(), component.gameObject()->name);
}

// Bullet damps by (1 - d)^dt per step; this gives the engine's 1 / (1 + drag * dt).
float Damping(float drag, float dt) {
    // No drag needs no damping, and a zero step would divide by zero. For drag 1 and dt 0.02 the
    // result is 1 - 1.02^-50, about 0.63; Bullet then scales velocity by 0.37^0.02, about 0.98,
    // which is 1 / 1.02.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

bool Finite(const Pose& pose) { return ShapeMath::Finite(pose.position) && ShapeMath::Finite(pose.rotation); }

// Poses derived through a moving body differ in their last bits from step to step.
bool Near(const Pose& a, const Pose& b) {
    // Positions may differ by 1e-5 on each axis. The dot product is taken without its sign because
    // q and -q are the same rotation.
    return glm::all(glm::lessThanEqual(glm::abs(a.position - b.position), Vector3(1e-5f))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - 1e-7f;
}

// Activates the dynamic objects whose boxes meet the tested one, and restarts their time to sleep.
// Static and kinematic objects are passed over, as they do not fall asleep by resting. Returning
// true carries the search on to the next object.
struct WakeCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject()) object->activate(true);
        return true;
    }
};

// 1 for each axis the constraints leave free, else 0.
btVector3 FreeAxes(int constraints, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    // The result is used as a factor on velocities and inverse inertia. Freezing x alone gives (0,
    // 1, 1), which cancels x and leaves the other two axes as they are.
    const auto free = [constraints](RigidbodyConstraints axis) {
        return (constraints & static_cast<int>(axis)) ? 0.0f : 1.0f;
    };
    return {free(x), free(y), free(z)};
}

btVector3 FreeMoves(int constraints) {
    return FreeAxes(constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                    RigidbodyConstraints::FreezePositionZ);
}

btVector3 FreeTurns(int constraints) {
    return FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                    RigidbodyConstraints::FreezeRotationZ);
}

// Does nothing when the value is absent, so Unbind can run it on all three lists of a body without
// asking which one holds the record.
template <class T> void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// A slot beyond the stored words reads as unset, so the bit sets need not grow along with the list
// of bodies.
bool BitAt(const std::vector<std::uint64_t>& bits, std::size_t i) {
    return i / 64 < bits.size() && ((bits[i / 64] >> (i % 64)) & 1u);
}

// Grows the set only to turn a bit on; clearing one past the end is already done. Slot 70 is bit 6
// of word 1, so setting it in an empty set makes two words.
void SetBit(std::vector<std::uint64_t>& bits, std::size_t i, bool on) {
    if (i / 64 >= bits.size()) {
        if (!on) return;
        bits.resize(i / 64 + 1);
    }
    const std::uint64_t mask = std::uint64_t{1} << (i % 64);
    bits[i / 64] = on ? bits[i / 64] | mask : bits[i / 64] & ~mask;
}

// The first set bit at or after `from`, or `end` if none is below it.
std::size_t NextBit(const std::vector<std::uint64_t>& bits, std::size_t from, std::size_t end) {
    for (std::size_t word = from / 64; word < bits.size() && word * 64 < end; ++word) {
        std::uint64_t rest = bits[word];
        // Hides the bits below `from` in the first word. Starting at 70 clears bits 0 to 5 of word
        // 1, so slots 64 to 69 are not found again.
        if (word == from / 64) rest &= ~std::uint64_t{0} << (from % 64);
        // The limit on the result is needed because the last word can hold set bits at or beyond
        // `end`.
        if (rest) return std::min(end, word * 64 + static_cast<std::size_t>(std::countr_zero(rest)));
    }
    return end;
}

// Bit patterns make the comparison exact: a NaN equals itself, where a float comparison would
// report a change every time, while 0 and -0 count as different.
std::array<std::uint32_t, 3> Bits(const Vector3& v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
}

// Removes in constant time by moving the last record into the gap and correcting its `slot`.
// Taking slot 1 of four leaves the record from slot 3 at slot 1, so the list's order is not kept.
// The records stay where they are in memory, and pointers to them remain valid.
template <class R> std::unique_ptr<R> TakeSlot(std::vector<std::unique_ptr<R>>& list, std::size_t slot) {
    if (slot + 1 != list.size()) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    std::unique_ptr<R> taken = std::move(list.back());
    list.pop_back();
    return taken;
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())),
      contacts_(std::make_unique<ContactTracker>(*this)),
      queries_(std::make_unique<PhysicsQueries>(*this)) {
    // These two hooks and the rest time below are Bullet globals, shared by every Bullet world in
    // the process, not settings of this one.
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gDeactivationTime = kRestBeforeSleep;
    dispatcher_->setNearCallback(&NearCallback);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet now refreshes the boxes of active objects only. Code that moves a sleeping static
    // object has to call updateSingleAabb itself, as PlaceOwnObject does.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setGravity(ToBt(gravity_));
    // All 32 bits set in each row means that every layer meets every other. The project settings
    // then take pairs away, so they have to be read after this.
    layerMatrix_.fill(~0u);
    LoadProjectSettings();
}

// Takes everything out of Bullet while its world still exists, and clears the pointers that
// components hold into the records about to be freed. Parked bodies and queued rigidbodies are not
// in Bullet, so they need only the second part.
BulletWorld::~BulletWorld() {
    for (auto& record : colliders_) {
        if (record->object) dynamics_->removeCollisionObject(record->object.get());
        record->collider->world_ = nullptr;
        record->collider->record_ = nullptr;
    }
    for (auto& body : bodies_) {
        // The vehicle was built on this body and world, so it goes before the body is removed.
        body->vehicle.reset();
        if (body->inWorld) dynamics_->removeRigidBody(body->body.get());
        body->rigidbody->world_ = nullptr;
        body->rigidbody->record_ = nullptr;
    }
    for (auto& body : parked_) {
        body->rigidbody->world_ = nullptr;
        body->rigidbody->parked_ = nullptr;
    }
    for (Rigidbody* rigidbody : coming_) {
        rigidbody->world_ = nullptr;
        rigidbody->coming_ = false;
    }
}

// Missing settings are normal and leave every layer colliding. A wrong entry is logged and
// skipped, and the entries after it still apply.
void BulletWorld::LoadProjectSettings() {
    const json& project = Engine::Current().project();
    const auto physics = project.find("physics");
    if (physics == project.end()) return;
    const auto ignore = physics->find("ignore");
    if (ignore == physics->end()) return;
    if (!ignore->is_array()) {
        Debug::LogError("project.json: physics.ignore must be a list of layer name pairs");
        return;
    }
    for (const json& pair : *ignore) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Debug::LogError("project.json: physics.ignore must be a list of layer name pairs");
            continue;
        }
        const int a = Engine::Current().NameToLayer(pair[0].get<std::string>());
        const int b = Engine::Current().NameToLayer(pair[1].get<std::string>());
        // The range test has to come before SetLayersCollide, which indexes the matrix with both
        // numbers unchecked.
        if (a < 0 || b < 0 || a > 31 || b > 31) {
            Debug::LogError(fmt::format("project.json: physics.ignore names an unknown layer in [{}]", pair.dump()));
            continue;
        }
        SetLayersCollide(a, b, false);
    }
}

// ---------------------------------------------------------------- membership

void BulletWorld::Join(Collider& collider) {
    // A second join is a no-op, so a collider has at most one record.
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    record->world = this;
    record->collider = &collider;
    record->id = collider.id();
    // Unlike `slot`, which changes when another record is removed, the order stays with the record
    // and is not given out twice.
    record->order = ++nextOrder_;
    record->slot = colliders_.size();
    if (dynamic_cast<MeshCollider*>(&collider)) record->kind = ColliderKind::Mesh;
    if (dynamic_cast<TerrainCollider*>(&collider)) record->kind = ColliderKind::Terrain;
    if (dynamic_cast<CharacterController*>(&collider)) record->kind = ColliderKind::Controller;
    if (dynamic_cast<WheelCollider*>(&collider)) record->kind = ColliderKind::Wheel;
    record->layer = collider.gameObject()->layer();
    collider.world_ = this;
    collider.record_ = record.get();
    // Has to precede any search by CollidersUnder, which skips objects that are not listed here.
    joinedOn_[collider.gameObject()].push_back(record.get());
    Concern(*collider.gameObject());
    // Taken before the move empties the pointer. The record itself is on the heap and does not
    // move when colliders_ grows.
    ColliderRecord& joined = *record;
    colliders_.push_back(std::move(record));
    Unquiet(joined);
    Bind(joined);
}

// Differs from Forget only in the `notify` flag that reaches the contact tracker.
void BulletWorld::Leave(Collider& collider) {
    if (collider.record_) Drop(*collider.record_, true);
}

void BulletWorld::Forget(Collider& collider) {
    if (collider.record_) Drop(*collider.record_, false);
}

void BulletWorld::Drop(ColliderRecord& record, bool notify) {
    // Comes first, while the record is still whole: it takes the record out of its body's lists
    // and Bullet's world. It also puts the record on the unquiet list, so the erase from that list
    // has to come later.
    Unbind(record);
    // Ignored pairs last only while both colliders are in the world; one that leaves and joins
    // again starts with none.
    std::erase_if(ignoredPairs_,
                  [&](const auto& pair) { return pair.first == KeyOf(record.id) || pair.second == KeyOf(record.id); });
    const auto joined = joinedOn_.find(record.collider->gameObject());
    std::erase(joined->second, &record);
    if (joined->second.empty()) joinedOn_.erase(joined);
    record.collider->world_ = nullptr;
    record.collider->record_ = nullptr;
    if (record.listed) std::erase(unquiet_, &record);
    // The tracker is given the record itself, so this has to happen before TakeSlot frees it.
    contacts_->Drop(record, notify);
    TakeSlot(colliders_, record.slot);
    sortedUnquiet_ = 0;  // the last record took this one's slot
}

// Only queues the rigidbody. JoinComing does the work at the next step, Prepare or AttachedBody
// call, and until then BodyComing makes the colliders below wait instead of standing alone.
void BulletWorld::Join(Rigidbody& rigidbody) {
    if (rigidbody.record_ || rigidbody.coming_) return;
    rigidbody.world_ = this;
    rigidbody.coming_ = true;
    coming_.push_back(&rigidbody);
}

void BulletWorld::JoinComing() {
    while (!coming_.empty()) {
        // The queue is emptied before it is walked, so a rigidbody queued by the joining itself
        // lands in a fresh list. The outer loop then picks it up, and no iterator is upset.
        const std::vector<Rigidbody*> coming = std::exchange(coming_, {});
        for (Rigidbody* rigidbody : coming) {
            rigidbody->coming_ = false;
            JoinNow(*rigidbody);
        }
    }
}

// Out of the queue; the world holds it only if it was parked before.
void BulletWorld::DropComing(Rigidbody& rigidbody) {
    // The pointer has to leave the queue with the flag, or JoinComing would later join a rigidbody
    // that has gone.
    std::erase(coming_, &rigidbody);
    rigidbody.coming_ = false;
    if (!rigidbody.parked_) rigidbody.world_ = nullptr;
}

void BulletWorld::JoinNow(Rigidbody& rigidbody) {
    if (rigidbody.record_) return;
    // Brings back the Bullet body of an earlier stay if there is one. The other fields start fresh
    // either way and are filled in below.
    std::unique_ptr<BodyRecord> record = Unpark(rigidbody);
    BodyRecord& body = *record;
    body.rigidbody = &rigidbody;
    body.id = rigidbody.id();
    body.slot = bodies_.size();
    body.transformPose = PoseOf(*rigidbody.transform());
    // An invalid rigidbody starts with mass 1. SyncChangedSettings reports the reason and takes
    // the real mass once it is valid.
    body.mass = rigidbody.InvalidReason() ? 1.0f : rigidbody.mass();
    body.kinematic = rigidbody.isKinematic();
    if (rigidbody.centerOfMass_) body.centerOfMass = *rigidbody.centerOfMass_;
    // The placeholder shape and unit inertia only let Bullet construct the body. Rebuild puts in
    // the real shape, mass and pose before the body enters the world.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, body.placeholder.get(), btVector3(1, 1, 1));
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    if (body.body) {
        // Made anew in its own storage: every state a fresh body starts from, without the allocation.
        body.body->~btRigidBody();
        new (body.body.get()) btRigidBody(info);
    } else {
        body.body = std::make_unique<btRigidBody>(info);
    }
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyTag);
    // Gravity is set per body each step; no gyroscopic terms, as the engine's bodies have none.
    body.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Release stored these when the body was last taken out, so switching a rigidbody off and on
    // keeps its motion.
    body.body->setLinearVelocity(ToBt(rigidbody.velocity_));
    body.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
    rigidbody.world_ = this;
    rigidbody.record_ = &body;
    // Want finds bodies through this map, so the entry has to exist before the colliders are bound
    // below.
    bodyOf_[rigidbody.gameObject()] = &body;
    Concern(*rigidbody.gameObject());
    bodies_.push_back(std::move(record));
    // Covers colliders already bound to a body further up as well: Want picks the nearest one, so
    // they move over to this body.
    for (Collider* collider : CollidersUnder(*rigidbody.gameObject()))
        if (collider->record_) Bind(*collider->record_);
    // Queues the first Rebuild even when no collider was bound. It has to follow the push_back, as
    // Watch ignores a body that is not in bodies_ at its slot.
    Invalidate(body);
}

void BulletWorld::Leave(Rigidbody& rigidbody) {
    if (rigidbody.coming_) DropComing(rigidbody);
    if (!rigidbody.record_) {
        // The rigidbody left before it was joined. Colliders that waited for it get no other call,
        // so they are bound here to whatever Want now finds.
        for (Collider* collider : CollidersUnder(*rigidbody.gameObject()))
            if (collider->record_ && collider->record_->awaitingBody) Bind(*collider->record_);
        return;
    }
    const std::vector<ColliderRecord*> carried = Release(rigidbody);
    // Release has emptied the body's map entry, so each collider now goes to a body further up or
    // stands alone.
    for (ColliderRecord* record : carried) Bind(*record);
    // Meshes it kept out stand again.
    for (Collider* collider : CollidersUnder(*rigidbody.gameObject()))
        if (collider->record_) Bind(*collider->record_);
}

// Unlike Leave it binds nothing again and keeps nothing. Release parks the body first, and the
// parked record is then freed by dropping what TakeSlot returns.
void BulletWorld::Forget(Rigidbody& rigidbody) {
    if (rigidbody.coming_) DropComing(rigidbody);
    if (rigidbody.record_) Release(rigidbody);
    // Release leaves a null entry keyed by the object's address. It is removed here so that the
    // map does not keep a key for an object that may be gone.
    if (const auto entry = bodyOf_.find(rigidbody.gameObject()); entry != bodyOf_.end() && !entry->second)
        bodyOf_.erase(entry);
    if (BodyRecord* parked = rigidbody.parked_) TakeSlot(parked_, parked->slot);
    rigidbody.parked_ = nullptr;
    rigidbody.world_ = nullptr;
}

// A fresh record, with the Bullet body and placeholder a switched-off rigidbody left behind.
std::unique_ptr<BodyRecord> BulletWorld::Unpark(Rigidbody& rigidbody) {
    BodyRecord* parked = rigidbody.parked_;
    if (!parked) {
        auto record = std::make_unique<BodyRecord>();
        record->placeholder = std::make_unique<btSphereShape>(0.01f);
        return record;
    }
    rigidbody.parked_ = nullptr;
    std::unique_ptr<BodyRecord> record = TakeSlot(parked_, parked->slot);
    // Both are moved out before the record is overwritten, as assigning a fresh BodyRecord would
    // destroy them.
    std::unique_ptr<btCollisionShape> placeholder = std::move(record->placeholder);
    std::unique_ptr<btRigidBody> body = std::move(record->body);
    *record = BodyRecord{};
    record->placeholder = std::move(placeholder);
    record->body = std::move(body);
    return record;
}

// Takes the body out and keeps it for the rigidbody's return; the colliders it carried are
// left unbound, and returned.
std::vector<ColliderRecord*> BulletWorld::Release(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody.record_;
    // Read before anything is taken apart; JoinNow gives them to the body again.
    rigidbody.velocity_ = FromBt(body->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBt(body->body->getAngularVelocity());
    // Emptied rather than erased: a pooled body comes back to it.
    bodyOf_[rigidbody.gameObject()] = nullptr;
    // A copy, because Unbind erases from the body's own lists while the loop runs.
    std::vector<ColliderRecord*> carried = body->solids;
    carried.insert(carried.end(), body->followers.begin(), body->followers.end());
    carried.insert(carried.end(), body->wheels.begin(), body->wheels.end());
    for (ColliderRecord* record : carried) Unbind(*record);
    body->vehicle.reset();
    if (body->inWorld) {
        WakeAround(*body->body);
        dynamics_->removeRigidBody(body->body.get());
    }
    rigidbody.record_ = nullptr;
    rigidbody.parked_ = body;
    // Bodies go through TakeBody, not plain TakeSlot, so that the watch bits follow the record
    // that changes slot. The slot set next is an index into parked_.
    std::unique_ptr<BodyRecord> kept = TakeBody(body->slot);
    kept->slot = parked_.size();
    parked_.push_back(std::move(kept));
    return carried;
}

// As GetComponentsInChildren, less the objects without a collider in the world: most hold
// none, and looking through their components costs more than the rest of joining.
std::vector<Collider*> BulletWorld::CollidersUnder(const GameObject& root) const {
    std::vector<Collider*> found;
    CollectColliders(root, found);
    return found;
}

void BulletWorld::CollectColliders(const GameObject& object, std::vector<Collider*>& found) const {
    // GetComponents can also return colliders that have not joined, so callers test `record_`
    // before they bind.
    if (joinedOn_.contains(&object))
        for (Collider* collider : object.GetComponents<Collider>()) found.push_back(collider);
    for (const Transform* child : object.transform()->children()) CollectColliders(*child->gameObject(), found);
}

Rigidbody* BulletWorld::AttachedBody(const Collider& collider) {
    // Without this a rigidbody added earlier in the same frame would still be in the queue, and
    // its colliders would report no body.
    JoinComing();
    const ColliderRecord* record = collider.record_;
    return record && record->body ? record->body->rigidbody : nullptr;
}

// ---------------------------------------------------------------- binding

BulletWorld::Desired BulletWorld::Want(const ColliderRecord& record) const {
    // A controller stands for itself even below a rigidbody.
    if (record.kind == ColliderKind::Controller) return {nullptr, Role::Controller};
    BodyRecord* body = nullptr;
    // The nearest body wins, starting with the collider's own object. A null entry belongs to a
    // rigidbody that was released, and the walk goes on past it.
    for (const Transform* at = record.collider->transform(); at && !body; at = at->parent()) {
        const auto found = bodyOf_.find(at->gameObject());
        if (found != bodyOf_.end()) body = found->second;
    }
    // Standing alone first would cost a removal from the broadphase when the body takes it,
    // and that removal scans every overlapping pair: a crowd at one point would load in cubic time.
    if (!body && BodyComing(record.collider->transform())) return {nullptr, Role::None, true};
    switch (record.kind) {
        case ColliderKind::Wheel:
            return {body, body ? Role::Wheel : Role::None};
        case ColliderKind::Mesh:
        case ColliderKind::Terrain:
            // Under a body the role is None but the body is still returned, which lets Attach name
            // it in the error.
            return {body, body ? Role::None : Role::Static};
        default:
            break;
    }
    if (!body) return {nullptr, Role::Static};
    return {body, record.collider->isTrigger() ? Role::Follower : Role::Child};
}

bool BulletWorld::BodyComing(const Transform* from) {
    for (const Transform* at = from; at; at = at->parent()) {
        const Rigidbody* rigidbody = at->gameObject()->GetComponent<Rigidbody>();
        // A rigidbody counts as coming when it is queued, or, by the test below, when it is
        // enabled on an active object but has not been switched on yet. In both cases its join is
        // still ahead.
        if (rigidbody && rigidbody->coming_) return true;
        if (rigidbody && !rigidbody->record_ && rigidbody->enabled && !rigidbody->isActiveAndEnabled() &&
            at->gameObject()->activeInHierarchy())
            return true;
    }
    return false;
}

// May be called at any time: it works out role and body anew and does nothing more when both are
// unchanged. The parent chain is remembered before that return, so an unchanged result also
// settles the ChainChanged test.
void BulletWorld::Bind(ColliderRecord& record) {
    const Desired want = Want(record);
    RememberChain(record);
    record.awaitingBody = want.awaitingBody;
    if (want.body == record.body && want.role == record.role) return;
    Unbind(record);
    Attach(record, want);
}

void BulletWorld::Unbind(ColliderRecord& record) {
    if (record.object) {
        RemoveObject(*record.object);
        record.object.reset();
    }
    if (BodyRecord* body = record.body) {
        // The record is in at most one of these lists, and the other two calls find nothing.
        EraseValue(body->solids, &record);
        EraseValue(body->followers, &record);
        EraseValue(body->wheels, &record);
        // Solids and wheels are built into the body, so it has to be made again without them. A
        // follower has its own Bullet object and leaves the body untouched.
        if (record.role == Role::Child || record.role == Role::Wheel) Invalidate(*body);
    }
    record.role = Role::None;
    record.body = nullptr;
    record.wheelIndex = -1;
    Unquiet(record);
}

void BulletWorld::Attach(ColliderRecord& record, Desired desired) {
    record.body = desired.body;
    record.role = desired.role;
    const Collider& collider = *record.collider;
    // Pose and scale are taken now because SyncCollider reads them again only after a move.
    record.transformPose = PoseOf(*collider.transform());
    record.lossyScale = collider.transform()->lossyScale();
    if (desired.role == Role::None) {
        if (IsScenery(record.kind) && desired.body)
            Debug::LogError(
                fmt::format("{}: a {} collider is static scenery only; it is left out while under the "
                            "Rigidbody on '{}'",
                            Describe(collider), record.kind == ColliderKind::Mesh ? "mesh" : "terrain",
                            desired.body->rigidbody->gameObject()->name));
        return;
    }
    // Wheels have no shape of their own. A failed build leaves the record without a role and
    // marked as refused, and SyncScene tries to bind such a record again each step.
    if (desired.role != Role::Wheel && !BuildShape(record)) {
        record.role = Role::None;
        record.body = nullptr;
        return;
    }
    // Needs `record.body` to be set, and comes before the switch because AddOwnObject places a
    // follower from `local`.
    if (record.body) record.local = LocalToBody(record, record.transformPose);
    switch (desired.role) {
        case Role::Child:
            record.body->solids.push_back(&record);
            Invalidate(*record.body);
            break;
        case Role::Wheel:
            record.body->wheels.push_back(&record);
            Invalidate(*record.body);
            break;
        case Role::Follower:
            record.body->followers.push_back(&record);
            AddOwnObject(record);
            break;
        default:
            AddOwnObject(record);
            break;
    }
}

bool BulletWorld::BuildShape(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    const Vector3 scale = record.lossyScale;
    record.scale = scale;
    record.trigger = record.kind != ColliderKind::Controller && collider.isTrigger();
    record.layer = collider.gameObject()->layer();
    if (record.kind == ColliderKind::Controller)
        record.detectCollisions = static_cast<const CharacterController&>(collider).detectCollisions;
    if (const char* problem = collider.InvalidReason()) {
        // `refused` keeps the message to one per failure, although the build is tried again every
        // step.
        if (!record.refused)
            Debug::LogError(fmt::format("{}: {}; it is left out of the physics world", Describe(collider), problem));
        record.refused = true;
        return false;
    }
    if (record.kind == ColliderKind::Mesh) {
        record.offset = Pose{};
        record.refused = !ShapeBuilder::Mesh(static_cast<const MeshCollider&>(collider), scale, record);
        return !record.refused;
    }
    if (record.kind == ColliderKind::Terrain) {
        record.refused = !ShapeBuilder::Terrain(static_cast<const TerrainCollider&>(collider), scale, record);
        return !record.refused;
    }
    // Filled in locals first, so a refused shape leaves the solid and offset in the record as they
    // were.
    SolidShape solid;
    Pose offset;
    record.refused = !collider.Solid(scale, solid, offset);
    if (record.refused) return false;
    record.solid = solid;
    record.offset = offset;
    record.shape = ShapeBuilder::Solid(solid);
    // Lets ChildPairAllowed get from a compound's child back to its collider.
    record.shape->setUserPointer(&record);
    return true;
}

void BulletWorld::AddOwnObject(ColliderRecord& record) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    object->setUserPointer(&record);
    object->setUserIndex(kColliderTag);
    object->setFriction(kFriction);
    // Triggers, and controllers with detection off, still overlap in Bullet but push nothing.
    const bool noResponse = record.trigger || (record.role == Role::Controller && !record.detectCollisions);
    int flags =
        record.role == Role::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (noResponse) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // A static object starts asleep, so it does not by itself keep a pair awake in NearCallback.
    // Followers and controllers stay active, and their pairs are looked at every step.
    object->forceActivationState(record.role == Role::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    record.placed = record.role == Role::Follower ? record.body->transformPose * record.local
                                                  : record.transformPose * record.offset;
    object->setWorldTransform(ToBt(record.placed));
    dynamics_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    record.object = std::move(object);
    ++joinedSinceBalance_;
    // WakeAround reads the object's box from the broadphase, so it has to come after the object is
    // added.
    if (record.role == Role::Static) WakeAround(*record.object);
}

void BulletWorld::RemoveObject(btCollisionObject& object) {
    // Has to come before the removal, which takes away the broadphase handle that WakeAround
    // needs.
    WakeAround(object);
    dynamics_->removeCollisionObject(&object);
}

void BulletWorld::RememberChain(ColliderRecord& record) {
    record.chain.clear();
    for (const Transform* at = record.collider->transform()->parent(); at; at = at->parent())
        record.chain.push_back(at);
}

bool BulletWorld::ChainChanged(const ColliderRecord& record) const {
    std::size_t depth = 0;
    for (const Transform* at = record.collider->transform()->parent(); at; at = at->parent(), ++depth)
        if (depth >= record.chain.size() || record.chain[depth] != at) return true;
    // Catches a chain that became shorter. With A and B remembered and only A left, the loop ends
    // without a difference at depth 1, and 1 is not 2.
    return depth != record.chain.size();
}

void BulletWorld::CleanPairs(btCollisionObject& object) {
    if (object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), dispatcher_.get());
}

void BulletWorld::WakeAround(const btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    // The box is widened by 0.05 on each side, so a body resting with a small gap is woken too.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    WakeCallback wake;
    broadphase_->aabbTest(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin, wake);
}

void BulletWorld::Watch(const BodyRecord& body) {
    // A parked body, or one not yet added, has a slot that does not refer to it in bodies_.
    // Comparing the pointer keeps such a body from marking a stranger.
    if (body.slot < bodies_.size() && bodies_[body.slot].get() == &body) SetBit(watched_, body.slot, true);
}

void BulletWorld::Concern(const GameObject& object) {
    // MarkMoved ignores any transform that is not marked here, so each object that gets a record
    // has to pass through this.
    concerned_.Mark(object.transform()->id());
}

void BulletWorld::WatchAll() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) SetBit(watched_, i, true);
}

// The last body takes the freed slot, and its watch with it.
std::unique_ptr<BodyRecord> BulletWorld::TakeBody(std::size_t slot) {
    const std::size_t last = bodies_.size() - 1;
    // The order matters when `slot` is itself the last: the bit is copied onto itself and then
    // cleared, as it should be for a body that goes. Taking slot 2 of six puts bit 5 into bit 2
    // and clears bit 5.
    SetBit(watched_, slot, BitAt(watched_, last));
    SetBit(watched_, last, false);
    return TakeSlot(bodies_, slot);
}

std::size_t BulletWorld::NextWatched(std::size_t slot) const { return NextBit(watched_, slot, bodies_.size()); }

void BulletWorld::Invalidate(BodyRecord& body) {
    Watch(body);
    // `dirty` picks the body in Prepare, and the world's dirty_ lets Prepare skip its search when
    // no body needs rebuilding.
    body.dirty = true;
    dirty_ = true;
    if (!body.inWorld) return;
    // Out of the world until it is built again, so Bullet never sees a stale compound.
    dynamics_->removeRigidBody(body.body.get());
    body.inWorld = false;
}

// ---------------------------------------------------------------- bodies

Pose BulletWorld::BodyFrame(const BodyRecord& body) const {
    // Bullet puts a body's origin at its centre of mass, while a Transform's origin may be
    // elsewhere. An unturned body at (0, 2, 0) with its centre at (0, -0.5, 0) gets the frame (0,
    // 1.5, 0). WriteBack takes the same offset off again.
    return body.transformPose * Pose{body.centerOfMass, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
}

void BulletWorld::Rebuild(BodyRecord& body) {
    if (body.inWorld) {
        dynamics_->removeRigidBody(body.body.get());
        body.inWorld = false;
    }
    const Rigidbody& rigidbody = *body.rigidbody;
    if (rigidbody.centerOfMass_) body.centerOfMass = *rigidbody.centerOfMass_;
    if (!rigidbody.centerOfMass_) {
        // Without a centre set by the user, it is the mean of the solids' positions weighted by
        // volume. Volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3. With no volume at all the
        // body's own origin is used, which avoids a division by zero.
        float volume = 0.0f;
        Vector3 weighted(0.0f);
        for (const ColliderRecord* solid : body.solids) {
            const float v = ShapeMath::Volume(solid->solid);
            volume += v;
            weighted += solid->local.position * v;
        }
        body.centerOfMass = volume > 0.0f ? weighted / volume : Vector3(0.0f);
    }
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    const Pose fromCentre{-body.centerOfMass, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    // Children go in by the order of `solids`, since ColliderAt uses Bullet's child index to look
    // up that list.
    for (ColliderRecord* solid : body.solids) {
        solid->inBody = fromCentre * solid->local;
        body.compound->addChildShape(ToBt(solid->inBody), solid->shape.get());
    }
    const bool empty = body.solids.empty();
    // A lone solid centred on the body needs no compound, and Bullet meets it faster so.
    body.direct = body.solids.size() == 1 && Near(body.solids.front()->inBody, Pose{});
    btCollisionShape* shape = empty ? body.placeholder.get() : body.compound.get();
    if (body.direct) shape = body.solids.front()->shape.get();
    body.body->setCollisionShape(shape);
    // Has to follow the choice of shape, as it reads `direct`, the solids and the compound made
    // above.
    UpdateMass(body);
    const btTransform frame = ToBt(BodyFrame(body));
    body.body->setWorldTransform(frame);
    // With both transforms equal, Bullet sees no motion between the old place and the new one.
    body.body->setInterpolationWorldTransform(frame);
    // A body without a solid still moves, but meets nothing.
    const int group = empty ? 0 : btBroadphaseProxy::DefaultFilter;
    // With group and mask 0, the empty body fails the first test in PairFilter against everything.
    dynamics_->addRigidBody(body.body.get(), group, empty ? 0 : btBroadphaseProxy::AllFilter);
    body.inWorld = true;
    PlaceFollowers(body);
    if (body.wheels.empty()) {
        body.vehicle.reset();
    } else {
        if (!body.vehicle) body.vehicle = std::make_unique<Vehicle>(*this, body);
        body.vehicle->Rebuild();
    }
    body.dirty = false;
}

void BulletWorld::UpdateMass(BodyRecord& body) {
    btRigidBody& rb = *body.body;
    // The inertia of a solid cube with sides of 1, used while the body has no solids.
    btVector3 inertia = btVector3(1, 1, 1) * (body.mass / 6.0f);
    if (body.direct) {
        body.solids.front()->shape->calculateLocalInertia(body.mass, inertia);
    } else if (!body.solids.empty()) {
        // The mass is shared out by volume: mass 10 over volumes 1 and 3 gives 2.5 and 7.5.
        float volume = 0.0f;
        for (const ColliderRecord* solid : body.solids) volume += ShapeMath::Volume(solid->solid);
        std::vector<btScalar> masses;
        for (const ColliderRecord* solid : body.solids)
            masses.push_back(body.mass * ShapeMath::Volume(solid->solid) / volume);
        btTransform principal;
        body.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    }
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        // Setting a mass of 0 makes Bullet raise the static flag. Writing the flags worked out
        // earlier clears it again and leaves the body kinematic only.
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setMassProps(body.mass, inertia);
        rb.setCollisionFlags(flags);
        // A body that was kinematic carries this state, which plain setActivationState would not
        // leave. Without forcing it, the body could not fall asleep again.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        // A frozen axis resists any turn about it, so no torque leaks into it through the
        // inertia of a turned body.
        rb.setInvInertiaDiagLocal(rb.getInvInertiaDiagLocal() * FreeTurns(std::max(body.constraints, 0)));
    }
    // Recomputes the world-space inertia from the local values just set, so it comes last.
    rb.updateInertiaTensor();
    // Bullet stores gravity as a force for the present mass, so a new mass needs setGravity again
    // even if gravity itself is unchanged.
    body.gravityGiven = false;
}

void BulletWorld::Prepare() {
    JoinComing();
    // Many objects added one by one (a scene loading) leave the broadphase's trees lopsided;
    // the still ones move to its other tree over the next steps, so it is balanced then too.
    if (joinedSinceBalance_ > kRebalanceAfter) {
        broadphase_->optimize();
        joinedSinceBalance_ = 0;
        stepsToBalance_ = kStepsToSettle;
    }
    if (!dirty_) return;
    dirty_ = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->dirty) Rebuild(*bodies_[i]);
}

// ---------------------------------------------------------------- settings

bool BulletWorld::LayersCollide(int a, int b) const {
    // A layer outside the matrix meets everything, which matches the full mask that
    // CollidingLayers returns for it.
    if (a < 0 || b < 0 || a > 31 || b > 31) return true;
    return (layerMatrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

int BulletWorld::CollidingLayers(int layer) const {
    if (layer < 0 || layer > 31) return static_cast<int>(~0u);
    return static_cast<int>(layerMatrix_[static_cast<std::size_t>(layer)]);
}

void BulletWorld::SetLayersCollide(int a, int b, bool collide) {
    // Sets one direction. It is called both ways round because LayersCollide reads a single row,
    // and the answer must not depend on the order of the two layers.
    const auto set = [&](int row, int column) {
        auto& bits = layerMatrix_[static_cast<std::size_t>(row)];
        bits = collide ? bits | (1u << column) : bits & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    for (auto& record : colliders_)
        if (record->layer == a || record->layer == b) Refilter(*record);
}

// Drops the contacts of a collider whose filtering changed, and wakes its body to find
// the ones it still has.
void BulletWorld::Refilter(ColliderRecord& record) {
    // A collider with its own object has its pairs there, while a solid's pairs belong to its
    // body; a follower has both cleaned. A body outside the world has no pairs and is left to its
    // Rebuild.
    if (record.object) CleanPairs(*record.object);
    if (!record.body || !record.body->inWorld) return;
    CleanPairs(*record.body->body);
    record.body->body->activate(true);
}

void BulletWorld::SetPairIgnored(Collider& a, Collider& b, bool ignored) {
    // Keyed by id, so this works for colliders that are not in the world; Refilter is needed only
    // for those with a record.
    if (ignored) {
        ignoredPairs_.insert(PairKey(a.id(), b.id()));
    } else {
        ignoredPairs_.erase(PairKey(a.id(), b.id()));
    }
    for (Collider* collider : {&a, &b})
        if (collider->record_) Refilter(*collider->record_);
}

bool BulletWorld::PairIgnored(const Collider& a, const Collider& b) const {
    return ignoredPairs_.contains(PairKey(a.id(), b.id()));
}

bool BulletWorld::Pairable(const ColliderRecord& a, const ColliderRecord& b) const {
    // The test for a body is needed because two standing colliders both have a null one and would
    // otherwise seem to share it.
    if (&a == &b || (a.body && a.body == b.body)) return false;
    if ((a.role == Role::Controller && !a.detectCollisions) || (b.role == Role::Controller && !b.detectCollisions))
        return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    // Most simply an early way out: with no ignored pairs at all, no key is built or looked up.
    return ignoredPairs_.empty() || !ignoredPairs_.contains(PairKey(a.id, b.id));
}

ColliderRecord* BulletWorld::ColliderAt(const btCollisionObject& object, int child) const {
    if (ColliderRecord* record = RecordOfObject(object)) return record;
    const BodyRecord* body = BodyOf(object);
    if (!body) return nullptr;
    // A compound reports which child was hit, and that index is the place in `solids`. Any other
    // value, such as -1, gives an answer only when the body has a single solid; with several the
    // collider is unknown and null is returned.
    if (child >= 0 && child < static_cast<int>(body->solids.size()))
        return body->solids[static_cast<std::size_t>(child)];
    return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

BodyRecord* BulletWorld::BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyTag ? static_cast<BodyRecord*>(object.getUserPointer()) : nullptr;
}

// ---------------------------------------------------------------- stepping

void BulletWorld::Step(float dt) {
    stepTime_ = dt;
    // The damping Bullet is given depends on the step's length.
    if (std::bit_cast<std::uint32_t>(dt) != stepBits_) {
        // Watching every body makes SyncSettings run for each of them, which finds the new dt in
        // their settings and sets the damping again.
        stepBits_ = std::bit_cast<std::uint32_t>(dt);
        WatchAll();
    }
    SyncScene(dt);
    for (std::size_t i = NextWatched(0); i < bodies_.size(); i = NextWatched(i + 1)) {
        BodyRecord* body = bodies_[i].get();
        btRigidBody& rb = *body->body;
        // Resting compares this with the velocity after the step, to tell whether the step changed
        // anything.
        body->velocityBeforeStep = FromBt(rb.getLinearVelocity());
        // Turned into velocity once and then cleared: 10 about y with a dt of 0.02 adds 0.2. The
        // angular factor removes frozen axes, and the body is woken because Bullet does not move a
        // sleeping one.
        if (body->pendingAngularAcceleration != Vector3(0.0f)) {
            rb.setAngularVelocity(rb.getAngularVelocity() +
                                  ToBt(body->pendingAngularAcceleration * dt) * rb.getAngularFactor());
            rb.activate(true);
            body->pendingAngularAcceleration = Vector3(0.0f);
        }
        if (body->vehicle) body->vehicle->BeforeStep();
    }
    // With 0 as the number of substeps, Bullet makes one step of exactly dt and neither saves up
    // nor splits time.
    dynamics_->stepSimulation(dt, 0, dt);
    if (stepsToBalance_ > 0 && --stepsToBalance_ == 0) broadphase_->optimize();
    MarkAwake();
    for (std::size_t i = NextBit(awake_, 0, bodies_.size()); i < bodies_.size();
         i = NextBit(awake_, i + 1, bodies_.size())) {
        BodyRecord& body = *bodies_[i];
        WriteBack(body);
        // Runs after WriteBack, so the vehicle sees the body's new pose.
        if (body.vehicle) body.vehicle->AfterStep();
        // A body drops out of the watched set here, and Watch brings it back when something
        // touches it. The loop walks awake_, so changing watched_ does not disturb it.
        SetBit(watched_, i, !Resting(body));
    }
    // Comes last, when all the poses of this step have been written.
    contacts_->Update();
}

// The watched bodies and the dynamic ones awake after the step: the rest slept through it.
// Bullet just went over its bodies, so their flags are at hand.
void BulletWorld::MarkAwake() {
    awake_ = watched_;
    const btAlignedObjectArray<btRigidBody*>& inWorld = dynamics_->getNonStaticRigidBodies();
    for (int i = 0; i < inWorld.size(); ++i) {
        const btRigidBody& rb = *inWorld[i];
        // Kinematic bodies are left out because they do not sleep in Bullet; one that was moved or
        // changed is already in the watched set.
        if (!rb.isActive() || rb.isKinematicObject()) continue;
        if (const BodyRecord* body = BodyOf(rb)) SetBit(awake_, body->slot, true);
    }
}

// Whether the passes before the next step would leave the body as it is, unless it is touched
// first: asleep (or a kinematic body not moved), unmoved, its settings and gravity given as
// they stand, and its velocity the one read before this step.
bool BulletWorld::Resting(const BodyRecord& body) const {
    // A body with a vehicle stays watched, since its BeforeStep and AfterStep have to run every
    // step.
    if (body.vehicle || body.dirty || !body.inWorld || body.poseChanged || !Unmoved(body)) return false;
    if (!body.kinematic && body.body->isActive()) return false;
    if (body.pendingAngularAcceleration != Vector3(0.0f)) return false;
    if (Bits(FromBt(body.body->getLinearVelocity())) != Bits(body.velocityBeforeStep)) return false;
    const Rigidbody& rigidbody = *body.rigidbody;
    // Settings that were refused are not held, so a body with an invalid value keeps being looked
    // at until it is corrected.
    if (!body.settingsHeld || !(SettingsOf(rigidbody, stepTime_) == body.settings)) return false;
    return body.gravityGiven && Bits(rigidbody.useGravity() ? gravity_ : Vector3(0.0f)) == body.gravity;
}

void BulletWorld::SyncScene(float dt) {
    JoinComing();
    MarkMoved();
    // The unquiet records, in the order of the whole list, which binding and syncing follow.
    SortUnquiet();
    // Walked by index, since binding can add to the list. Only records that may have another owner
    // are bound again: those whose parents changed, and those left out or waiting.
    for (std::size_t i = 0; i < unquiet_.size(); ++i)
        if (ColliderRecord* record = unquiet_[i]; (record->stale && ChainChanged(*record)) ||
            (record->role == Role::None && (record->refused || record->awaitingBody)))
            Bind(*record);
    // Rebuilds what the binding changed, so that the bodies synced next are whole and in the
    // world.
    Prepare();
    // A body's pose changing wakes its solids.
    for (std::size_t i = NextWatched(0); i < bodies_.size(); i = NextWatched(i + 1)) SyncBody(*bodies_[i], dt);
    // Bodies that moved have added their solids and followers at the end of the list.
    SortUnquiet();
    for (std::size_t i = 0; i < unquiet_.size(); ++i) SyncCollider(*unquiet_[i]);
    std::erase_if(unquiet_, [](ColliderRecord* record) {
        // `listed` has to be cleared along with the removal, or Unquiet would take the record as
        // present and not add it again.
        if (record->quiet) record->listed = false;
        return record->quiet;
    });
    sortedUnquiet_ = unquiet_.size();
    // Syncing may have invalidated bodies again, through a new shape, a moved solid or a kinematic
    // switch. They have to be back in the world before Bullet steps.
    Prepare();
}

// Records woken since the last sort sit at the end, most often already in order (a body's
// solids, a moved subtree), so the end is sorted and merged into the front.
void BulletWorld::SortUnquiet() {
    const auto bySlot = [](const ColliderRecord* a, const ColliderRecord* b) { return a->slot < b->slot; };
    const auto woken = unquiet_.begin() + static_cast<std::ptrdiff_t>(sortedUnquiet_);
    if (!std::is_sorted(woken, unquiet_.end(), bySlot)) std::sort(woken, unquiet_.end(), bySlot);
    // Both parts are sorted by now, so merging costs less than sorting the whole list when few
    // records were woken.
    std::inplace_merge(unquiet_.begin(), woken, unquiet_.end(), bySlot);
    sortedUnquiet_ = unquiet_.size();
}

void BulletWorld::Unquiet(ColliderRecord& record) {
    // Cleared even for a record already listed, as one that went quiet earlier in this sync would
    // otherwise be dropped at its end. `listed` prevents a second entry.
    record.quiet = false;
    if (record.listed) return;
    record.listed = true;
    unquiet_.push_back(&record);
}

// A parent change or a destroy lists the subtree too, so a collider whose transform is not
// listed kept its parent chain, pose and scale.
void BulletWorld::MarkMoved() {
    const std::vector<ObjectId> moved = moves_.Take();
    // When blind, the list cannot be relied on to name all that moved, so every collider and body
    // is treated as moved.
    if (moves_.blind()) {
        for (auto& record : colliders_) {
            record->stale = true;
            Unquiet(*record);
        }
        for (auto& body : bodies_) body->stale = true;
        WatchAll();
        return;
    }
    for (const ObjectId id : moved) {
        // Passes over transforms without a collider or body before the costlier lookups.
        if (!concerned_.Marked(id)) continue;
        const auto* t = static_cast<const Transform*>(ObjectTable::Find(id));
        if (!t) continue;
        const GameObject* object = t->gameObject();
        if (const auto on = joinedOn_.find(object); on != joinedOn_.end())
            for (ColliderRecord* record : on->second) {
                record->stale = true;
                Unquiet(*record);
            }
        // The entry can be null, when the object's rigidbody was released and its body is parked.
        if (const auto body = bodyOf_.find(object); body != bodyOf_.end() && body->second) {
            body->second->stale = true;
            Watch(*body->second);
        }
    }
}

// Unlisted, untargeted and at a sound pose, a body's sync would find its pose as it was.
bool BulletWorld::Unmoved(const BodyRecord& body) {
    return !body.stale && !body.moved && !body.badPoseReported && !body.targetPosition && !body.targetRotation &&
           Finite(body.transformPose);
}

void BulletWorld::SyncBody(BodyRecord& body, float dt) {
    if (Unmoved(body)) {
        body.poseChanged = false;
        SyncSettings(body, dt);
        return;
    }
    Rigidbody& rigidbody = *body.rigidbody;
    Transform& t = *rigidbody.transform();
    // The transform is read only if it was listed as moved; otherwise the last known pose still
    // holds.
    Pose now = body.stale ? PoseOf(t) : body.transformPose;
    body.stale = false;
    if (!Finite(now)) {
        if (!body.badPoseReported)
            Debug::LogError(
                fmt::format("{}: the transform was given a position or rotation that is not finite; the "
                            "body keeps its last pose",
                            Describe(rigidbody)));
        body.badPoseReported = true;
        // The transform is put back as well, so the scene and the body show the same pose again.
        t.SetPositionAndRotation(body.transformPose.position, body.transformPose.rotation);
        now = body.transformPose;
    } else {
        body.badPoseReported = false;
    }
    btRigidBody& rb = *body.body;
    // WriteBack stores the pose it reads back from the transform, so a difference here means that
    // other code has moved it.
    const bool teleported = !(now == body.transformPose);
    if (teleported) body.transformPose = now;
    body.poseChanged = teleported;
    // A target for one half keeps the present value of the other. It is applied after a teleport,
    // so it wins where both are given.
    if (body.targetPosition || body.targetRotation) {
        body.transformPose = {body.targetPosition.value_or(body.transformPose.position),
                              body.targetRotation.value_or(body.transformPose.rotation)};
        body.targetPosition.reset();
        body.targetRotation.reset();
        body.moved = true;
        // The transform itself keeps the old pose until WriteBack runs, so the next sync has to
        // read it afresh.
        body.stale = true;
        body.poseChanged = true;
    }
    // Its solids' places changed with it, which their sync must take.
    if (body.poseChanged) {
        for (ColliderRecord* solid : body.solids) Unquiet(*solid);
        for (ColliderRecord* follower : body.followers) Unquiet(*follower);
    }
    if (teleported || body.moved) {
        const btTransform frame = ToBt(BodyFrame(body));
        rb.setWorldTransform(frame);
        // A kinematic body moved by MovePosition keeps where it was as the start of its
        // motion, so Bullet gives it the velocity that pushes what it meets.
        if (!(body.kinematic && body.moved && !teleported)) rb.setInterpolationWorldTransform(frame);
        rb.activate(true);
        // A sleeping or kinematic body's box would otherwise stay at the old place for queries
        // made before the step.
        if (body.inWorld) dynamics_->updateSingleAabb(&rb);
        PlaceFollowers(body);
        // A kinematic body keeps the mark until WriteBack, which uses it to decide whether to
        // write the new pose.
        if (!body.kinematic) body.moved = false;
    }
    SyncSettings(body, dt);
}

BodyRecord::Settings BulletWorld::SettingsOf(const Rigidbody& rigidbody, float dt) const {
    // Floats are held as bits, so an invalid NaN compares equal to itself. The step's length is
    // included because the damping depends on it.
    return {{std::bit_cast<std::uint32_t>(rigidbody.mass()), std::bit_cast<std::uint32_t>(rigidbody.drag()),
             std::bit_cast<std::uint32_t>(rigidbody.angularDrag()), std::bit_cast<std::uint32_t>(dt)},
            static_cast<int>(rigidbody.constraints()),
            rigidbody.useGravity(),
            rigidbody.isKinematic()};
}

void BulletWorld::SyncSettings(BodyRecord& body, float dt) {
    const Rigidbody& rigidbody = *body.rigidbody;
    const BodyRecord::Settings settings = SettingsOf(rigidbody, dt);
    if (!body.settingsHeld || !(settings == body.settings)) {
        SyncChangedSettings(body, dt);
        body.settings = settings;
        // A refused value is not held, so the settings are tried again at each sync.
        body.settingsHeld = !body.refused;
    }
    // Comes after the settings, because a change of mass clears `gravityGiven`.
    GiveGravity(body, rigidbody.useGravity() ? gravity_ : Vector3(0.0f));
}

void BulletWorld::SyncChangedSettings(BodyRecord& body, float dt) {
    const Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& rb = *body.body;
    if (const char* problem = rigidbody.InvalidReason()) {
        if (!body.refused)
            Debug::LogError(fmt::format("{}: {}; the body keeps mass {}", Describe(rigidbody), problem, body.mass));
        body.refused = true;
    } else {
        body.refused = false;
        // A dirty body gets its mass from UpdateMass inside Rebuild, so doing it here would be
        // work done twice.
        if (rigidbody.mass() != body.mass && !body.dirty) {
            body.mass = rigidbody.mass();
            UpdateMass(body);
        }
        body.mass = rigidbody.mass();
    }
    if (rigidbody.isKinematic() != body.kinematic) {
        body.kinematic = rigidbody.isKinematic();
        // The flags and the zero mass of a kinematic body are set in Rebuild, while it is out of
        // the world.
        Invalidate(body);
    }
    if (rigidbody.drag() != body.drag || rigidbody.angularDrag() != body.angularDrag || dt != body.dampingStep) {
        body.drag = rigidbody.drag();
        body.angularDrag = rigidbody.angularDrag();
        body.dampingStep = dt;
        rb.setDamping(Damping(rigidbody.drag(), dt), Damping(rigidbody.angularDrag(), dt));
    }
    const int constraints = static_cast<int>(rigidbody.constraints());
    if (constraints != body.constraints) {
        body.constraints = constraints;
        rb.setLinearFactor(FreeMoves(constraints));
        rb.setAngularFactor(FreeTurns(constraints));
        // The constraints also act on the inverse inertia, which UpdateMass derives from
        // `body.constraints`.
        if (!body.dirty) UpdateMass(body);
    }
}

void BulletWorld::GiveGravity(BodyRecord& body, const Vector3& gravity) {
    const std::array<std::uint32_t, 3> bits = Bits(gravity);
    if (body.gravityGiven && bits == body.gravity) return;
    body.body->setGravity(ToBt(gravity));
    body.gravityGiven = true;
    body.gravity = bits;
}

// Marking a collider moved, its body's pose changing and a write of its values end its quiet.
void BulletWorld::Quieten(ColliderRecord& record) {
    // Other kinds, and colliders that do not tell of their changes, stay listed and are compared
    // every step.
    record.quiet = record.kind == ColliderKind::Solid && record.collider->TellsChanges();
}

void BulletWorld::SyncCollider(ColliderRecord& record) {
    // A solid moves with its body even if its own transform was not listed, so the body's
    // `poseChanged` counts too.
    const bool moved = record.stale || (record.body && record.body->poseChanged);
    record.stale = false;
    // Starts as not quiet, so each early return below keeps the record listed for the next step.
    record.quiet = false;
    const Collider& collider = *record.collider;
    const int layer = collider.gameObject()->layer();
    if (layer != record.layer) {
        record.layer = layer;
        Refilter(record);
    }
    if (record.role == Role::None) return;
    const bool controller = record.kind == ColliderKind::Controller;
    const bool trigger = !controller && collider.isTrigger();
    // Trigger and solid have different roles, and the response flag is fixed when the object is
    // made, so the collider is attached anew instead of adjusted.
    if (trigger != record.trigger ||
        (controller && static_cast<const CharacterController&>(collider).detectCollisions != record.detectCollisions)) {
        Unbind(record);
        Attach(record, Want(record));
        return;
    }
    const Transform& t = *collider.transform();
    if (moved) record.lossyScale = t.lossyScale();
    const Vector3 scale = record.lossyScale;
    // Copied because SolidChanged may overwrite the record's offset; the comparison below needs
    // the old one.
    const Pose offset = record.offset;
    if (record.role != Role::Wheel && SolidChanged(record, scale)) {
        Unbind(record);
        Attach(record, Want(record));
        return;
    }
    Quieten(record);
    const bool offsetMoved = !(offset == record.offset);
    const bool onBody = record.body && t.gameObject() == record.body->rigidbody->gameObject();
    // A collider on the body's own object keeps its place in the body however the body moves, so
    // only a new offset matters to it.
    if ((onBody || !moved) && !offsetMoved) return;
    const Pose now = onBody ? record.body->transformPose : moved ? PoseOf(t) : record.transformPose;
    if (!Finite(now)) {
        if (!record.badPoseReported)
            Debug::LogError(
                fmt::format("{}: the transform was given a position or rotation that is not finite; the "
                            "collider keeps its last pose",
                            Describe(collider)));
        record.badPoseReported = true;
        record.stale = true;  // its last pose is not what it reads
        record.quiet = false;
        return;
    }
    record.badPoseReported = false;
    if (record.role == Role::Static || record.role == Role::Controller) {
        if (now == record.transformPose && !offsetMoved) return;
        record.transformPose = now;
        PlaceOwnObject(record);
        return;
    }
    record.transformPose = now;
    const Pose local = LocalToBody(record, record.transformPose);
    // Turning world poses back into the body's frame leaves rounding noise. Without this test a
    // moving body would be rebuilt every step.
    if (Near(local, record.local)) return;
    record.local = local;
    if (record.role == Role::Follower) {
        PlaceOwnObject(record);
    } else {
        // The solid's place is built into the compound, so it cannot be shifted alone as a
        // follower can.
        Invalidate(*record.body);
    }
}

// The solid's pose in its body's frame; exact for a collider on the body's own object.
Pose BulletWorld::LocalToBody(const ColliderRecord& record, const Pose& transformPose) const {
    // Going through the inverse pose would add rounding to a value that is known exactly.
    if (record.collider->gameObject() == record.body->rigidbody->gameObject()) return record.offset;
    return record.body->transformPose.Inverse() * transformPose * record.offset;
}

// True when the shape must be made again; a new offset alone is taken in place.
bool BulletWorld::SolidChanged(ColliderRecord& record, const Vector3& scale) {
    const Collider& collider = *record.collider;
    SolidShape solid;
    Pose offset;
    const bool made = IsScenery(record.kind) ? !collider.InvalidReason() : collider.Solid(scale, solid, offset);
    if (!made) {
        // Logged at the first failure only. Returning false keeps the present shape in use, unlike
        // BuildShape, where a refused collider has none.
        if (!record.refused)
            Debug::LogError(
                fmt::format("{}: {}; it keeps its last valid shape", Describe(collider), collider.InvalidReason()));
        record.refused = true;
        return false;
    }
    record.refused = false;
    if (record.kind == ColliderKind::Mesh) {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        return scale != record.scale || mesh.boxes.size() != record.boxCount ||
               mesh.triangles.size() != record.triangleCount;
    }
    // For terrain the two count fields are compared with the number of heights and the resolution.
    if (record.kind == ColliderKind::Terrain) {
        const TerrainHeights& grid = static_cast<const TerrainCollider&>(collider).data();
        return scale != record.scale || grid.heights.size() != record.triangleCount ||
               static_cast<std::size_t>(grid.heightmapResolution) != record.boxCount;
    }
    if (!(solid == record.solid)) return true;
    record.offset = offset;
    return false;
}

void BulletWorld::PlaceOwnObject(ColliderRecord& record) {
    record.placed = record.role == Role::Follower ? record.body->transformPose * record.local
                                                  : record.transformPose * record.offset;
    // Wakes what rested on the object at its old place, and again below at the new one. The box
    // has to be updated between the two calls, since WakeAround reads it.
    if (record.role == Role::Static) WakeAround(*record.object);
    record.object->setWorldTransform(ToBt(record.placed));
    dynamics_->updateSingleAabb(record.object.get());
    if (record.role == Role::Static) WakeAround(*record.object);
}

void BulletWorld::Moved(ColliderRecord& record) {
    // A collider inside a body, or left out of the world, has no object to place.
    if (!record.object) return;
    const Transform& t = *record.collider->transform();
    SolidShape solid;
    Pose offset;
    // If the collider gives no valid solid, the last offset is kept.
    if (record.collider->Solid(t.lossyScale(), solid, offset)) record.offset = offset;
    record.transformPose = PoseOf(t);
    PlaceOwnObject(record);
}

void BulletWorld::PlaceFollowers(BodyRecord& body) {
    for (ColliderRecord* follower : body.followers) {
        // Uses the body's pose in the scene, not Bullet's frame at the centre of mass, because
        // `local` is measured from the former.
        follower->placed = body.transformPose * follower->local;
        follower->object->setWorldTransform(ToBt(follower->placed));
        dynamics_->updateSingleAabb(follower->object.get());
    }
}

void BulletWorld::WriteBack(BodyRecord& body) {
    btRigidBody& rb = *body.body;
    // A kinematic body is written back only after a target was set, a dynamic one only while
    // awake. The others have not moved.
    if (body.kinematic ? !body.moved : !rb.isActive()) return;
    body.moved = false;
    const Pose frame = FromBt(rb.getWorldTransform());
    // Takes the centre of mass off again: the frame (0, 1.5, 0) with a centre of (0, -0.5, 0)
    // gives back (0, 2, 0).
    const Pose pose = frame * Pose{-body.centerOfMass, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    if (!Finite(pose) || !ShapeMath::Finite(FromBt(rb.getLinearVelocity()))) {
        Debug::LogError(fmt::format("{}: the step gave a pose that is not finite; the body is put back and stopped",
                                    Describe(*body.rigidbody)));
        // BodyFrame still gives the pose from before the step, since `transformPose` has not been
        // overwritten yet.
        const btTransform back = ToBt(BodyFrame(body));
        rb.setWorldTransform(back);
        rb.setInterpolationWorldTransform(back);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        return;
    }
    // Clears what turn is left about frozen axes, so it does not carry into the next step.
    if (body.constraints & static_cast<int>(RigidbodyConstraints::FreezeRotation))
        rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    Transform& t = *body.rigidbody->transform();
    t.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back instead of copied, because a transform under a parent may return slightly
    // different bits. The next sync would take that difference for a teleport.
    body.transformPose = PoseOf(t);
    PlaceFollowers(body);
}

}  // namespace engine::physics_detail
