// The raw libraries alone, for the ratio of each engine benchmark that wraps one: the same
// scene and the same timing as its twin, so one run prints both figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "scattered_boxes.h"
#include "settle_boxes.h"

namespace {

// Twin of BM_ResumeWaitingRoutines: bare coroutines that sleep one second at a time, on a
// heap ordered by due time and start order.
struct Sleeping {
    double due;
    std::uint64_t seq;
    std::coroutine_handle<> handle;
    // With std::greater the priority queue keeps the smallest entry on top: earliest due first,
    // and for equal times the lowest seq. Two sleepers due at 2.0 with seq 3 and 7 wake in that
    // order.
    bool operator>(const Sleeping& other) const { return due != other.due ? due > other.due : seq > other.seq; }
};

// Simulated time, moved forward by ResumeDue alone. The heap's handles don't own their coroutine
// frames, so a frame must not be destroyed while its entry could still be resumed.
struct BareClock {
    double now = 0.0;
    std::uint64_t seq = 0;
    std::priority_queue<Sleeping, std::vector<Sleeping>, std::greater<>> heap;
};

struct BareRoutine {
    struct promise_type {
        BareRoutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body runs at once up to its first co_await, so a routine is already on the heap when
        // the call that starts it returns.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle without a destructor to free the frame: whoever keeps the BareRoutine has to
    // call destroy() exactly once.
    std::coroutine_handle<promise_type> handle;
};

struct Sleep {
    // A reference kept inside the suspended frame, so the clock has to outlive each coroutine that
    // sleeps on it.
    BareClock& clock;
    double seconds;
    bool await_ready() const noexcept { return false; }
    // Due times count from the clock's current value, which ResumeDue has already advanced when a
    // routine goes back to sleep. The growing seq records the order in which the sleeps began.
    void await_suspend(std::coroutine_handle<> handle) { clock.heap.push({clock.now + seconds, ++clock.seq, handle}); }
    void await_resume() const noexcept {}
};

BareRoutine Sleeper(BareClock& clock) {
    for (;;) co_await Sleep{clock, 1.0};
}

// The counter is held by reference and must outlive the frame. It rises after the wait ends, so
// routines that were started but not yet woken add nothing.
BareRoutine SleeperFor(BareClock& clock, double seconds, std::int64_t& resumes) {
    for (;;) {
        co_await Sleep{clock, seconds};
        ++resumes;
    }
}

// Advances the clock, then drains what is due. Woken routines may push themselves again during the
// loop; it ends because their waits are above zero, which puts the new entry later than now.
void ResumeDue(BareClock& clock, double step = 1.0) {
    clock.now += step;
    while (!clock.heap.empty() && clock.heap.top().due <= clock.now) {
        // The handle is copied and its entry popped before resuming, because the resumed routine
        // pushes onto this same heap. Popping afterwards could remove another routine's entry.
        const std::coroutine_handle<> handle = clock.heap.top().handle;
        clock.heap.pop();
        handle.resume();
    }
}

void BM_RawResumeBareCoroutinesOnAHeap(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BareClock clock;
    std::vector<BareRoutine> routines;
    for (int i = 0; i < count; ++i) routines.push_back(Sleeper(clock));
    // The step and each sleep are both 1 s, so every routine wakes once an iteration, and
    // iterations times count is the number of resumes.
    for (auto _ : state) ResumeDue(clock);
    for (BareRoutine& routine : routines) routine.handle.destroy();
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawResumeBareCoroutinesOnAHeap)->Arg(10000);

// Twin of BM_ResumeRoutinesOfMixedWaits: waits of 1 to 4 s.
void BM_RawResumeBareCoroutinesOfMixedWaits(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BareClock clock;
    std::int64_t resumes = 0;
    std::vector<BareRoutine> routines;
    // Routine 6 waits 1 + 6 % 4 = 3 s. The number woken differs from tick to tick, so the rate
    // uses the tally in resumes instead of iterations times count.
    for (int i = 0; i < count; ++i) routines.push_back(SleeperFor(clock, 1.0 + i % 4, resumes));
    for (auto _ : state) ResumeDue(clock);
    for (BareRoutine& routine : routines) routine.handle.destroy();
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(resumes),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawResumeBareCoroutinesOfMixedWaits)->Arg(10000);

// Twin of BM_StartAndEndShortRoutines: bare coroutines whose frames the heap takes back as they end.
struct EndingRoutine {
    struct promise_type {
        EndingRoutine get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Not suspending at the end lets the frame free itself when the body finishes. The
        // returned object therefore carries no handle, and a finished routine must not be
        // destroyed again.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};

EndingRoutine Flash(BareClock& clock, std::int64_t& ended) {
    co_await Sleep{clock, 0.5};
    ++ended;
}

void BM_RawStartAndEndBareCoroutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BareClock clock;
    std::int64_t ended = 0;
    for (auto _ : state) {
        // The result is dropped: from here the handle on the heap is the one way to reach the
        // frame. With waits of 0.5 s and ticks of 1/30 s, about 15 batches are asleep at once.
        for (int i = 0; i < count; ++i) Flash(clock, ended);
        ResumeDue(clock, 1.0 / 30.0);
    }
    // Routines still asleep after the last tick would leak, so their frames are destroyed through
    // the heap. Each is destroyed before its entry is popped, as the entry holds the handle.
    for (; !clock.heap.empty(); clock.heap.pop()) clock.heap.top().handle.destroy();
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(ended);
}
BENCHMARK(BM_RawStartAndEndBareCoroutines)->Arg(1000);

// Twin of BM_SettleThousandBoxes: the same boxes, floor, friction, margin and time to sleep,
// as plain Bullet bodies with box shapes.
class RawBoxes {
public:
    // Members are built in the order they are declared, so the parts the world points to exist
    // before it and outlive it. Keep world_ below them.
    RawBoxes() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        // A global of Bullet, not a setting of this world: it holds for every Bullet world in the
        // process from here on.
        gDeactivationTime = 0.4f;
        // Bodies that sleep keep their bounding boxes as they are, so a settled pile costs less
        // per step.
        world_.setForceUpdateAllAabbs(false);
        world_.setGravity(btVector3(0, -9.81f, 0));
    }
    // The bodies and shapes are declared after the world and so die before it. Taking the bodies
    // out first keeps the world's own destructor from touching freed ones.
    ~RawBoxes() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // A mass of 0 makes the body static in Bullet, and its inertia stays zero. The size is in full
    // edges, while btBoxShape takes half of them.
    void Add(const btVector3& at, const btVector3& size, float mass) {
        auto shape = std::make_unique<btBoxShape>(size * 0.5f);
        // The margin is capped at half the width, so a box 0.008 wide gets 0.004 instead of 0.005.
        shape->setMargin(std::min(0.005f, size.x() * 0.5f));
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(at);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = pose;
        // Bullet multiplies the friction of two touching bodies, so a pair of these gets 0.7745967
        // * 0.7745967 = 0.6.
        info.m_friction = 0.7745967f;
        auto body = std::make_unique<btRigidBody>(info);
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
    }
    // Steps and reads every body's pose back, as the engine writes them to transforms.
    void Step(float dt) {
        // With zero substeps Bullet takes a single step of exactly dt, without saving up time or
        // interpolating poses.
        world_.stepSimulation(dt, 0, dt);
        for (const auto& body : bodies_) benchmark::DoNotOptimize(body->getWorldTransform().getOrigin());
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_RawBulletSettleThousandBoxes(benchmark::State& state) {
    // The factory lambda returns a temporary, which C++17 builds directly in its destination. That
    // matters because the world holds pointers to its sibling members, which a move would leave
    // dangling.
    bench::SettleThousandBoxes(
        state, [] { return RawBoxes(); },
        [](RawBoxes& world, const std::array<float, 3>& at, const std::array<float, 3>& size, bool dynamic) {
            world.Add(btVector3(at[0], at[1], at[2]), btVector3(size[0], size[1], size[2]), dynamic ? 1.0f : 0.0f);
        },
        [](RawBoxes& world) { world.Step(0.02f); });
}
BENCHMARK(BM_RawBulletSettleThousandBoxes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// Twin of BM_RaycastIntoFiveThousandColliders: the same boxes as still Bullet objects, and
// the nearest hit of each of the same 10,000 rays within 50 m.
void BM_RawBulletRaycastIntoFiveThousandBoxes(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const bench::ScatteredBox& box : bench::ScatteredBoxes()) {
        const auto& [x, y, z] = box.size;
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(x, y, z) * 0.5f));
        auto object = std::make_unique<btCollisionObject>();
        // The object keeps a raw pointer. The shape lives on the heap, so the pointer stays good
        // when the vector of owners grows.
        object->setCollisionShape(shapes.back().get());
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(box.centre[0], box.centre[1], box.centre[2])));
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    // Rebuilds the broadphase trees once the boxes are in, ahead of the timed rays.
    broadphase.optimize();
    for (int step = 0; step < 5; ++step) world.performDiscreteCollisionDetection();
    constexpr int kQueries = 10000;
    std::vector<std::pair<btVector3, btVector3>> rays;
    for (const bench::Probe& probe : bench::Probes(kQueries)) {
        const btVector3 from(probe.origin[0], probe.origin[1], probe.origin[2]);
        rays.emplace_back(from,
                          from + btVector3(probe.heading[0], probe.heading[1], probe.heading[2]).normalized() * 50.0f);
    }
    int hits = 0;
    for (auto _ : state)
        for (const auto& [from, to] : rays) {
            // A new callback for each ray, because it remembers the nearest hit so far; a reused
            // one would hide farther hits of later rays.
            btCollisionWorld::ClosestRayResultCallback nearest(from, to);
            world.rayTest(from, to, nearest);
            hits += nearest.hasHit() ? 1 : 0;
        }
    benchmark::DoNotOptimize(hits);
    state.counters["ns_per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries * 1e-9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
    // The world is declared before the objects and so outlives them. They are taken out here,
    // before their owners free them.
    for (auto& object : objects) world.removeCollisionObject(object.get());
}
BENCHMARK(BM_RawBulletRaycastIntoFiveThousandBoxes)->Unit(benchmark::kMillisecond);

}  // namespace
