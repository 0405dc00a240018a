// Physics step and query costs.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "scattered_boxes.h"
#include "settle_boxes.h"

namespace {

using namespace engine;

// Each call returns the same folder. create_directories accepts one that already exists, so
// several engines can be given it in turn, both for assets and for saves.
std::filesystem::path EmptyFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench";
    std::filesystem::create_directories(path);
    return path;
}

// The position is set before the collider is added, so the collider joins an object that is
// already in its place. The size is full edge lengths.
BoxCollider& AddBox(Engine& engine, const Vector3& position, const Vector3& size) {
    GameObject* object = engine.CreateGameObject("box");
    object->transform()->localPosition = position;
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return *box;
}

// Bodies at rest fall asleep after two seconds of it.
void BM_SettleThousandBoxes(benchmark::State& state) {
    bench::SettleThousandBoxes(
        state, [] { return Engine({EmptyFolder(), EmptyFolder(), 0}); },
        [](Engine& engine, const std::array<float, 3>& at, const std::array<float, 3>& size, bool dynamic) {
            BoxCollider& box = AddBox(engine, Vector3(at[0], at[1], at[2]), Vector3(size[0], size[1], size[2]));
            // Boxes without a Rigidbody stay plain colliders, so they hold still and carry the
            // dynamic ones.
            if (dynamic) box.gameObject()->AddComponent<Rigidbody>();
        },
        [](Engine& engine) { engine.Step(0.02f); });
}
BENCHMARK(BM_SettleThousandBoxes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// A scene of N helicopters (a body with a box, a sensor and the vehicle's scripts) loaded at one
// point, or 12 m apart. Timed: the load alone.
void BM_LoadHelicopters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float spacing = static_cast<float>(state.range(1));
    nlohmann::json objects = nlohmann::json::array();
    // Rows of 40 along x, with the integer division i / 40 choosing the row along z. With a
    // spacing of 12, helicopter 85 stands at x = 5 * 12 = 60 and z = 2 * 12 = 24. A spacing of 0
    // puts the whole stack at the origin.
    for (int i = 0; i < count; ++i)
        objects.push_back({{"template", "Helicopter"},
                           {"transform", {{"position", {spacing * static_cast<float>(i % 40), 0, spacing * (i / 40)}}}}});
    const nlohmann::json scene = {{"name", "Stack"}, {"objects", objects}};
    for (auto _ : state) {
        // A new engine for each iteration, so no load finds objects of the one before. It is built
        // before the clock starts and destroyed after the time is reported, which keeps both out
        // of the figure.
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", EmptyFolder(), 0});
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneFromJson(scene, "scenes/Stack.json");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// UseManualTime makes the library take the seconds given to SetIterationTime. Without it the
// engine's construction and destruction would be counted too.
BENCHMARK(BM_LoadHelicopters)
    ->Args({600, 0})
    ->Args({2000, 0})
    ->Args({2000, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

Vector3 ToVector(const std::array<float, 3>& v) { return Vector3(v[0], v[1], v[2]); }

// The five steps run before either query benchmark starts its timed loop, so the engine's work on
// newly added boxes isn't charged to the queries.
void FillStaticScene(Engine& engine) {
    for (const bench::ScatteredBox& box : bench::ScatteredBoxes())
        AddBox(engine, ToVector(box.centre), ToVector(box.size));
    for (int step = 0; step < 5; ++step) engine.Step(0.02f);
}

struct Probe {
    Vector3 origin;
    Vector3 direction;
};

// Headings come in any length but zero, and leave here as unit vectors, so the ray benchmark's
// limit of 50 is a distance in metres.
std::vector<Probe> Probes(int count) {
    std::vector<Probe> probes;
    for (const bench::Probe& probe : bench::Probes(count))
        probes.push_back({ToVector(probe.origin), glm::normalize(ToVector(probe.heading))});
    return probes;
}

constexpr int kQueries = 10000;

void BM_RaycastIntoFiveThousandColliders(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    FillStaticScene(engine);
    const std::vector<Probe> probes = Probes(kQueries);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Probe& probe : probes) hits += Physics::Raycast(probe.origin, probe.direction, hit, 50.0f);
    }
    benchmark::DoNotOptimize(hits);
    // kIsRate divides by the elapsed seconds and kInvert turns the result over. 100 iterations in
    // 2 s give 100 * 10000 * 1e-9 = 0.001, then 0.0005 a second, then 2000 ns per query.
    state.counters["ns_per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries * 1e-9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_RaycastIntoFiveThousandColliders)->Unit(benchmark::kMillisecond);

void BM_OverlapSphereAmongFiveThousandColliders(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    FillStaticScene(engine);
    const std::vector<Probe> probes = Probes(kQueries);
    // Sums the sizes of the returned results, so the timing includes building each result as well
    // as the search.
    std::size_t found = 0;
    for (auto _ : state)
        for (const Probe& probe : probes) found += Physics::OverlapSphere(probe.origin, 2.0f).size();
    benchmark::DoNotOptimize(found);
    state.counters["ns_per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries * 1e-9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["found_per_query"] =
        static_cast<double>(found) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_OverlapSphereAmongFiveThousandColliders)->Unit(benchmark::kMillisecond);

}  // namespace
