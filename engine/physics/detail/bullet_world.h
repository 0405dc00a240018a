#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/object_marks.h"
#include "engine/core/transform_changes.h"
#include "engine/physics/detail/records.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

class ContactTracker;
class PhysicsQueries;

// The Bullet world behind the engine's physics: which colliders and bodies take part and
// how, keeping Bullet in step with the scene, and the world's settings.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Join(Collider& collider);
    // Ends the collider's contacts with exit calls, then takes it out.
    void Leave(Collider& collider);
    // Takes it out without any call (the component is going away with the engine).
    void Forget(Collider& collider);
    // Takes the body in at the next step or query, so one switched on and off within a frame
    // never reaches Bullet.
    void Join(Rigidbody& rigidbody);
    // Takes in the bodies switched on since, in the order they came.
    void JoinComing();
    // The colliders it carried stand alone or join the next body up.
    void Leave(Rigidbody& rigidbody);
    // Takes it out as the component goes away with its objects; nothing is bound anew.
    void Forget(Rigidbody& rigidbody);
    Rigidbody* AttachedBody(const Collider& collider);

    // A value the collider's shape or part is made of was written: its next sync looks again.
    void Unquiet(ColliderRecord& record);
    // A character controller moved its transform.
    void Moved(ColliderRecord& record);
    // Brings bindings and shapes up to date; every query starts with it.
    void Prepare();
    void Step(float dt);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) {
        gravity_ = gravity;
        WatchAll();
    }
    bool queriesHitTriggers = true;
    bool LayersCollide(int a, int b) const;
    // The layers `layer` collides with, as a query's layer mask.
    int CollidingLayers(int layer) const;
    void SetLayersCollide(int a, int b, bool collide);
    void SetPairIgnored(Collider& a, Collider& b, bool ignored);
    bool PairIgnored(const Collider& a, const Collider& b) const;
    // Whether two colliders may touch at all: bodies, layers and ignored pairs.
    bool Pairable(const ColliderRecord& a, const ColliderRecord& b) const;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    btDbvtBroadphase& broadphase() { return *broadphase_; }
    PhysicsQueries& queries() { return *queries_; }
    // The collider of a Bullet object; `child` picks a solid of a body's compound.
    ColliderRecord* ColliderAt(const btCollisionObject& object, int child) const;
    static BodyRecord* BodyOf(const btCollisionObject& object);
    float stepTime() const { return stepTime_; }
    // Wakes the bodies at or next to this object.
    void WakeAround(const btCollisionObject& object);
    // Marks a body for building again before the next step or query.
    void Invalidate(BodyRecord& body);
    // Something about the body changed that the steps' passes over the bodies must take: a
    // setting, its velocity, a force, a target or its pose.
    void Watch(const BodyRecord& body);

private:
    struct Desired {
        BodyRecord* body = nullptr;
        Role role = Role::None;
        bool awaitingBody = false;
    };

    void LoadProjectSettings();
    void JoinNow(Rigidbody& rigidbody);
    void DropComing(Rigidbody& rigidbody);
    // Whether a Rigidbody on the transform or above is about to join and take the collider.
    static bool BodyComing(const Transform* from);
    Desired Want(const ColliderRecord& record) const;
    void Bind(ColliderRecord& record);
    void Unbind(ColliderRecord& record);
    void Attach(ColliderRecord& record, Desired desired);
    bool BuildShape(ColliderRecord& record);
    void AddOwnObject(ColliderRecord& record);
    void RemoveObject(btCollisionObject& object);
    void Rebuild(BodyRecord& body);
    void UpdateMass(BodyRecord& body);
    void RememberChain(ColliderRecord& record);
    bool ChainChanged(const ColliderRecord& record) const;
    void CleanPairs(btCollisionObject& object);
    void Refilter(ColliderRecord& record);
    void Drop(ColliderRecord& record, bool notify);
    std::vector<ColliderRecord*> Release(Rigidbody& rigidbody);
    std::unique_ptr<BodyRecord> Unpark(Rigidbody& rigidbody);
    std::vector<Collider*> CollidersUnder(const GameObject& root) const;
    void CollectColliders(const GameObject& object, std::vector<Collider*>& found) const;

    void Concern(const GameObject& object);
    void WatchAll();
    std::unique_ptr<BodyRecord> TakeBody(std::size_t slot);
    // The next watched body at or after `slot`, in the order of `bodies_`; `bodies_.size()` at the end.
    std::size_t NextWatched(std::size_t slot) const;
    void MarkAwake();
    bool Resting(const BodyRecord& body) const;
    BodyRecord::Settings SettingsOf(const Rigidbody& rigidbody, float dt) const;
    void SyncScene(float dt);
    void MarkMoved();
    void SyncBody(BodyRecord& body, float dt);
    static bool Unmoved(const BodyRecord& body);
    void SyncSettings(BodyRecord& body, float dt);
    void SyncChangedSettings(BodyRecord& body, float dt);
    static void GiveGravity(BodyRecord& body, const Vector3& gravity);
    static void Quieten(ColliderRecord& record);
    void SortUnquiet();
    void SyncCollider(ColliderRecord& record);
    bool SolidChanged(ColliderRecord& record, const Vector3& scale);
    void PlaceOwnObject(ColliderRecord& record);
    void WriteBack(BodyRecord& body);
    void PlaceFollowers(BodyRecord& body);
    Pose BodyFrame(const BodyRecord& body) const;
    Pose LocalToBody(const ColliderRecord& record, const Pose& transformPose) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<PhysicsQueries> queries_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    // The records that are not quiet, each once, so a sync walks these alone.
    std::vector<ColliderRecord*> unquiet_;
    std::size_t sortedUnquiet_ = 0;  // how many at its front are in slot order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    // One bit per body, by slot. An unwatched body slept through the last step and nothing has
    // touched it since: every pass over the bodies would leave it as it is, so they skip it.
    std::vector<std::uint64_t> watched_;
    // The bodies the write-back after a step visits: the watched ones and those Bullet woke.
    std::vector<std::uint64_t> awake_;
    std::uint32_t stepBits_ = 0;  // the last step's length, as bits
    // Switched off: out of the world, kept so that switching on builds no new Bullet body.
    std::vector<std::unique_ptr<BodyRecord>> parked_;
    std::vector<Rigidbody*> coming_;
    std::unordered_map<const GameObject*, BodyRecord*> bodyOf_;
    // Each object's colliders in the world.
    std::unordered_map<const GameObject*, std::vector<ColliderRecord*>> joinedOn_;
    TransformChangeListener moves_;
    // The transforms whose objects had a collider or body join the world: the moves of all
    // other transforms are dropped without a look-up. Kept after they leave, as a needless
    // look finds nothing.
    ObjectMarks concerned_;
    bool dirty_ = false;
    std::uint64_t nextOrder_ = 0;
    int joinedSinceBalance_ = 0;
    int stepsToBalance_ = 0;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> layerMatrix_{};
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
    float stepTime_ = 0.02f;
};

}  // namespace engine::physics_detail
