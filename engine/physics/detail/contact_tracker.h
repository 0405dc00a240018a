#pragma once
#include <cstdint>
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
        bool trigger = false;
        bool awake = false;
        bool heard = false;  // a behaviour on either side may answer (looked for only where a call may follow)
        Vector3 velocityA{0.0f}, velocityB{0.0f};
        std::uint32_t firstPoint = 0;  // in `points_`, kept only for pairs that are heard
        std::uint32_t pointCount = 0;
    };
    using Phase = ContactPhase;
    using Event = ContactEvent<Pair>;

    std::vector<Pair> Collect(std::vector<Point>& points);
    bool Heard(ColliderRecord& record) const;
    std::vector<Event> Compare(const std::vector<Pair>& now) const;
    void Send(const Event& event) const;
    bool Current(const Pair& pair) const;
    static bool Before(const Pair& x, const Pair& y);

    BulletWorld& world_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted
    std::vector<Point> points_;
    std::uint64_t updates_ = 0;
};

}  // namespace engine::physics_detail
