#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/detail/contact_pairs.h"
#include "engine/physics/detail/records.h"

namespace engine::physics_detail {

class BulletWorld;

// Which colliders touch, from one step to the next, and the enter, stay and exit calls
// that follow. Calls go in the order of the pairs' colliders joining the world.
class ContactTracker {
public:
    explicit ContactTracker(BulletWorld& world) : world_(world) {}

    // After a step: reads the touching pairs and makes the calls.
    void Update();
    // A collider leaving: its pairs end now, with exit calls when `notify`.
    void Drop(const ColliderRecord& record, bool notify);

private:
    struct Point {
        Vector3 position;
        Vector3 normal;  // from b to a
        float separation;
    };
    struct Pair {
        std::uint64_t first = 0;  // join order of a, then of b
        std::uint64_t second = 0;
        ObjectId a, b;          // the colliders
        ObjectId bodyA, bodyB;  // their rigid bodies, if any
        // Valid while the pair is listed: a collider's pairs go before its record does.
        ColliderRecord* recordA = nullptr;
        ColliderRecord* recordB = nullptr;
        bool trigger = false;
        bool awake = false;
        bool heard = false;  // a behaviour on either side may answer (looked for only where a call may follow)
        Vector3 velocityA{0.0f}, velocityB{0.0f};
        std::uint32_t firstPoint = 0;  // in `points_`, kept only for pairs that are heard
        std::uint32_t pointCount = 0;
    };
    // Consecutive points of one manifold that name the same two colliders: the solids they
    // touch (-1 for an object that stands for one collider) and whether either is a trigger.
    struct Run {
        int child0 = -1, child1 = -1;
        bool trigger = false;
    };
    // What a manifold gave at an update, by its place in the dispatcher's list.
    struct Kept {
        const btPersistentManifold* manifold = nullptr;
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
        bool asleep = false;  // neither object active
        std::uint32_t firstRun = 0, runCount = 0;
    };
    using Sides = std::pair<ColliderRecord*, ColliderRecord*>;
    static constexpr std::uint32_t kMostPoints = 4;
    using Phase = ContactPhase;
    using Event = ContactEvent<Pair>;

    void Collect(std::vector<Pair>& merged, std::vector<Point>& points);
    void Read(const btPersistentManifold& manifold, std::vector<Pair>& found, std::vector<Point>& points,
              std::vector<Run>& runs);
    bool Resting() const;
    void Refresh();
    static Kept Look(const btPersistentManifold& manifold);
    static bool Same(const Kept& was, const Kept& now);
    bool Match(const Kept& kept, std::array<Sides, kMostPoints>& sides) const;
    bool Reuse(std::size_t index, const Kept& now, std::vector<Pair>& found, std::vector<Point>& points,
               std::vector<Run>& runs) const;
    Pair Make(ColliderRecord& a, ColliderRecord& b, bool trigger, std::size_t firstPoint) const;
    bool Heard(ColliderRecord& record) const;
    std::vector<Event> Compare(const std::vector<Pair>& now) const;
    void Send(const Event& event) const;
    bool Current(const Pair& pair) const;
    static bool Before(const Pair& x, const Pair& y);

    BulletWorld& world_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted
    std::vector<Point> points_;
    std::vector<Kept> kept_;  // by manifold, at the last update
    std::vector<Run> runs_;
    // Scratch lists, kept for their storage.
    std::vector<Pair> found_, nextPairs_;
    std::vector<Point> nextPoints_;
    std::vector<Kept> nextKept_;
    std::vector<Run> nextRuns_;
    std::uint64_t updates_ = 0;
    bool dropped_ = false;  // pairs taken out since the last update's list was made
};

}  // namespace engine::physics_detail
