#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine::physics2d_detail {

// A place in the 2D world, in world units and radians.
struct Pose2D {
    Vector2 position{0.0f};
    float angle = 0.0f;
    bool operator==(const Pose2D&) const = default;
};

struct BodyRecord2D;

struct ColliderRecord2D {
    Collider2D* collider = nullptr;
    ObjectId id;
    std::uint64_t order = 0;  // join order: the stable order of contact calls
    BodyRecord2D* body = nullptr;
    b2Body* own = nullptr;  // without a Rigidbody2D: a static body of its own
    Pose2D ownPose;
    std::vector<b2Fixture*> fixtures;
    Outline2D built;  // what the fixtures were made of, in the carrying body's frame
    bool trigger = false;
    int layer = 0;
    bool refusalReported = false;
    bool badPoseReported = false;
    std::uint64_t heardAt = 0;  // the report that last looked for its listeners
    bool heard = false;
};

struct BodyRecord2D {
    Rigidbody2D* rigidbody = nullptr;
    ObjectId id;
    b2Body* body = nullptr;
    Pose2D pose;  // the transform's pose as last read or written
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = -1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    bool massDirty = true;
    std::optional<Vector2> target;  // MovePosition for the next step
    std::optional<b2Vec2> velocityAfterMove;
    std::optional<float> spinAfterMove;
    bool travelled = false;  // moved by its transform this step, which stays as it was set
    bool badPoseReported = false;
};

// The Box2D world behind the engine's 2D physics: which 2D colliders and bodies take part,
// keeping Box2D in step with the transforms, the step, and the contact calls after it.
//
// Box2D makes no contact between two bodies that are not dynamic, yet triggers moved by
// transform must meet static shapes: so triggers make no Box2D contacts at all, and one
// overlap pass after each step finds every touching pair with a trigger and a Rigidbody2D.
// Calls go out after the step, when the world is unlocked, in the colliders' join order.
class Box2DWorld final : public b2ContactFilter {
public:
    Box2DWorld();
    ~Box2DWorld() override;
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    void Join(Collider2D& collider);
    // Ends its contacts with exit calls, then takes it out.
    void Leave(Collider2D& collider);
    // Takes it out without any call (the component is going away with the engine).
    void Forget(Collider2D& collider);
    void Join(Rigidbody2D& rigidbody);
    void Leave(Rigidbody2D& rigidbody);
    void Forget(Rigidbody2D& rigidbody);
    Rigidbody2D* AttachedBody(const Collider2D& collider) const;

    // One fixed step: push transforms, solve, write poses back, then the contact calls.
    void Step(float dt);
    // The two halves of a step, apart for measuring.
    void Simulate(float dt);
    void Report();

    Vector2 Velocity(const BodyRecord2D& body) const;
    void SetVelocity(BodyRecord2D& body, const Vector2& velocity);
    void AddForce(BodyRecord2D& body, const Vector2& force, ForceMode2D mode);
    void MovePosition(BodyRecord2D& body, const Vector2& position);
    Vector2 Position(const BodyRecord2D& body) const;

    float unitsPerMeter() const { return unitsPerMeter_; }
    Vector2 gravity() const { return gravity_; }
    bool LayersCollide(int a, int b) const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    struct Pair {
        std::uint64_t first = 0, second = 0;  // join order of a, then of b
        ObjectId a, b, bodyA, bodyB;
        bool trigger = false;
        bool heard = false;  // a behaviour on either side may answer
        Vector2 velocityA{0.0f}, velocityB{0.0f};
        std::vector<ContactPoint2D> points;  // seen from a
    };
    using Phase = physics_detail::ContactPhase;
    using Event = physics_detail::ContactEvent<Pair>;

    void LoadProjectSettings();
    BodyRecord2D* Wanted(const Collider2D& collider) const;
    void Bind(ColliderRecord2D& record);
    void RebindAll();
    void Unbuild(ColliderRecord2D& record);
    void Build(ColliderRecord2D& record);
    bool CarrierOutline(ColliderRecord2D& record, Outline2D& outline);
    void ApplyMass(BodyRecord2D& body);
    void ApplySettings(BodyRecord2D& body);
    void SyncBody(BodyRecord2D& body, float dt);
    void Travel(BodyRecord2D& body, const Pose2D& to, float dt);
    void SyncCollider(ColliderRecord2D& record);
    void WriteBack(BodyRecord2D& body);
    void Drop(const ColliderRecord2D& record, bool notify);
    void Remove(ColliderRecord2D& record);

    std::vector<Pair> Collect();
    void CollectCollisions(std::vector<Pair>& found);
    void CollectTriggers(std::vector<Pair>& found);
    Pair MakePair(ColliderRecord2D& a, ColliderRecord2D& b, bool trigger);
    bool Heard(ColliderRecord2D& record) const;
    std::vector<Event> Compare(const std::vector<Pair>& now) const;
    bool Current(const Pair& pair) const;
    void Send(const Event& event) const;
    static bool Before(const Pair& x, const Pair& y);

    b2Vec2 ToSolver(const Vector2& v) const { return {v.x / unitsPerMeter_, v.y / unitsPerMeter_}; }
    Vector2 FromSolver(const b2Vec2& v) const { return {v.x * unitsPerMeter_, v.y * unitsPerMeter_}; }

    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<ColliderRecord2D>> colliders_;
    std::vector<std::unique_ptr<BodyRecord2D>> bodies_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted
    std::uint64_t nextOrder_ = 0;
    std::uint64_t reports_ = 0;
    float unitsPerMeter_ = 1.0f;
    Vector2 gravity_{0.0f, -9.81f};
    std::array<std::uint32_t, 32> layerMatrix_{};
};

}  // namespace engine::physics2d_detail
