// 2D physics step costs: a peg board of 200 falling circles, 50 pegs and 20 slot triggers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/detail/box2d_world.h"
#include "engine/physics2d/detail/physics2d_world.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "thread_seconds.h"

namespace {

using namespace engine;

// Gravity of -981 units at 100 units a metre is the usual 9.81 m/s², the value the raw twin uses.
// The file has to exist before the engine is built on this folder; the temporary stream closes at
// the end of its statement, so the text is written out by the time the path is returned.
std::filesystem::path BoardFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-2d";
    std::filesystem::create_directories(path);
    std::ofstream(path / "project.json") << R"({"physics2d": {"gravity": [0, -981], "unitsPerMeter": 100}})";
    return path;
}

// Places the object before adding the component, so the collider is created at its final position.
template <class C> C& Add(Engine& engine, const Vector2& at) {
    GameObject* object = engine.CreateGameObject("part");
    object->transform()->localPosition = Vector3(at, 0.0f);
    return *object->AddComponent<C>();
}

void BuildBoard(Engine& engine) {
    // Five rows of ten, odd rows shifted by half a gap. The integer division is done first: peg 13
    // is column 3 of row 1, at x = -450 + 300 + 50 = -100 and y = 100 + 80 = 180.
    for (int peg = 0; peg < 50; ++peg)
        Add<CircleCollider2D>(engine, {-450.0f + (peg % 10) * 100.0f + (peg / 10 % 2) * 50.0f, 100.0f + peg / 10 * 80.0f})
            .radius = 8.0f;
    // The slots are as wide as their spacing, so they cover -500 to 500 without gaps, and they
    // reach from y = 10, the top of the floor, up to 50.
    for (int slot = 0; slot < 20; ++slot) {
        auto& trigger = Add<BoxCollider2D>(engine, {-475.0f + slot * 50.0f, 30.0f});
        trigger.size = {50.0f, 40.0f};
        trigger.isTrigger = true;
    }
    Add<BoxCollider2D>(engine, {0.0f, 0.0f}).size = {1100.0f, 20.0f};
    Add<BoxCollider2D>(engine, {-550.0f, 500.0f}).size = {20.0f, 1000.0f};
    Add<BoxCollider2D>(engine, {550.0f, 500.0f}).size = {20.0f, 1000.0f};
    // Ten rows of twenty, clear of the top pegs at y = 420. Ball 47 is column 7 of row 2, at x =
    // -120 and y = 620. The 40 by 30 grid leaves room around a diameter of 18, so no two balls
    // overlap at the start.
    for (int ball = 0; ball < 200; ++ball) {
        auto& circle = Add<CircleCollider2D>(engine, {-400.0f + (ball % 20) * 40.0f, 560.0f + ball / 20 * 30.0f});
        circle.radius = 9.0f;
        // The balls alone get a Rigidbody2D, which is what lets them fall while the rest of the
        // board stays put.
        circle.gameObject()->AddComponent<Rigidbody2D>();
    }
}

// Times the solver half (transforms in, step, poses out) and the trigger pass with the
// contact calls apart, over the first seconds of the drop, when most balls move.
void BM_PegBoardStep(benchmark::State& state) {
    Engine engine({BoardFolder(), BoardFolder(), 0});
    BuildBoard(engine);
    auto& world = engine.Module<Physics2DWorld>().box2d();
    double simulate = 0.0, report = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const double start = bench::ThreadSeconds();
        world.Simulate(0.02f);
        const double stepped = bench::ThreadSeconds();
        world.Report();
        const double reported = bench::ThreadSeconds();
        simulate += stepped - start;
        report += reported - stepped;
        // The benchmark's own time is the solver half; the trigger pass shows up just in its
        // counter.
        state.SetIterationTime(stepped - start);
        ++steps;
    }
    state.counters["step_ms"] = simulate / static_cast<double>(steps) * 1e3;
    state.counters["trigger_pass_ms"] = report / static_cast<double>(steps) * 1e3;
}
// 250 steps of 0.02 s are the first 5 s of the drop. Keep the count equal to the raw twin's, or
// the two cover different stretches of the fall.
BENCHMARK(BM_PegBoardStep)->UseManualTime()->Iterations(250)->Unit(benchmark::kMicrosecond);

// The raw library's twin of the same board (in metres), for the ratio on a loaded machine.
void BM_PegBoardRawBox2D(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    // CreateFixture copies the shape, so one local shape can serve many bodies.
    auto add = [&world](b2BodyType type, const b2Vec2& at, const b2Shape& shape, bool sensor) {
        b2BodyDef body;
        body.type = type;
        body.position = at;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        fixture.isSensor = sensor;
        world.CreateBody(&body)->CreateFixture(&fixture);
    };
    b2CircleShape peg;
    peg.m_radius = 0.08f;
    for (int i = 0; i < 50; ++i)
        add(b2_staticBody, {-4.5f + (i % 10) * 1.0f + (i / 10 % 2) * 0.5f, 1.0f + i / 10 * 0.8f}, peg, false);
    b2PolygonShape slot;
    // SetAsBox takes half sizes: a slot of 50 by 40 units is 0.5 by 0.4 m, hence 0.25 and 0.2.
    slot.SetAsBox(0.25f, 0.2f);
    for (int i = 0; i < 20; ++i) add(b2_staticBody, {-4.75f + i * 0.5f, 0.3f}, slot, true);
    b2PolygonShape floor, wall;
    floor.SetAsBox(5.5f, 0.1f);
    wall.SetAsBox(0.1f, 5.0f);
    add(b2_staticBody, {0.0f, 0.0f}, floor, false);
    add(b2_staticBody, {-5.5f, 5.0f}, wall, false);
    add(b2_staticBody, {5.5f, 5.0f}, wall, false);
    b2CircleShape ball;
    ball.m_radius = 0.09f;
    for (int i = 0; i < 200; ++i) add(b2_dynamicBody, {-4.0f + (i % 20) * 0.4f, 5.6f + i / 20 * 0.3f}, ball, false);
    // The same 0.02 s step, with 8 velocity and 3 position iterations. It has no transforms to
    // copy and no contact calls to make, so compare it with the solver half.
    for (auto _ : state) world.Step(0.02f, 8, 3);
}
BENCHMARK(BM_PegBoardRawBox2D)->Iterations(250)->Unit(benchmark::kMicrosecond);

}  // namespace
