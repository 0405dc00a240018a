// Per-frame cost of the gameplay advert timer and the connection check, which re-arms a named
// call every frame: the two on their own against an empty frame, and in GameHero.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "allocation_count.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "gameplay/ads_game_play.h"
#include "services/internet_availability_test_script.h"

namespace {

using namespace engine;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-services";
    std::filesystem::create_directories(path);
    return path;
}

struct Run {
    double microsPerFrame = 0.0;
    double allocationsPerFrame = 0.0;
};

// Processor time and allocations of `frames` frames after a warm-up of 120.
Run Measure(Engine& engine, int frames) {
    for (int frame = 0; frame < 120; ++frame) engine.Step();
    const std::size_t allocations = bench::AllocationCount();
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < frames; ++frame) engine.Step();
    const double micros = 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return {micros / frames, static_cast<double>(bench::AllocationCount() - allocations) / frames};
}

void AddChecks(Engine& engine, bool timer) {
    GameObject* checks = engine.CreateGameObject("Checks");
    if (timer) checks->AddComponent<gameplay::AdsGamePlay>()->interval = 1e9f;
    checks->AddComponent<services::InternetAvailabilityTestScript>();
}

// The two alone: an empty scene's frame with and without them, one after the other in one run
// so machine load falls on both. Goal: their difference at most 2 µs a frame, no allocation.
void BM_BreakTimerAndConnectionCheck(benchmark::State& state) {
    constexpr int kFrames = 200000;
    Run with;
    Run without;
    for (auto _ : state) {
        for (bool checks : {false, true}) {
            Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
            if (!engine.LoadSceneFromJson(json{{"name", "Empty"}, {"objects", json::array()}}, "scenes/Empty.json")) {
                state.SkipWithError("no scene");
                return;
            }
            if (checks) AddChecks(engine, true);
            const Run run = Measure(engine, kFrames);
            Run& into = checks ? with : without;
            into.microsPerFrame += run.microsPerFrame;
            into.allocationsPerFrame += run.allocationsPerFrame;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_per_frame_cost"] = (with.microsPerFrame - without.microsPerFrame) / n;
    state.counters["us_per_frame_empty"] = without.microsPerFrame / n;
    state.counters["allocs_per_frame"] = (with.allocationsPerFrame - without.allocationsPerFrame) / n;
}
BENCHMARK(BM_BreakTimerAndConnectionCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

// GameHero, whose timer runs, with the connection check added: allocations a frame beside
// GameHero alone.
void BM_GameHeroWithConnectionCheck(benchmark::State& state) {
    constexpr int kFrames = 600;
    Run with;
    Run without;
    for (auto _ : state) {
        for (bool checks : {false, true}) {
            Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
            if (!engine.LoadSceneNow("GameHero")) {
                state.SkipWithError("GameHero did not load");
                return;
            }
            if (checks) AddChecks(engine, false);
            for (int frame = 0; frame < 240; ++frame) engine.Step();
            const Run run = Measure(engine, kFrames);
            Run& into = checks ? with : without;
            into.microsPerFrame += run.microsPerFrame;
            into.allocationsPerFrame += run.allocationsPerFrame;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = with.microsPerFrame / n;
    state.counters["us_per_frame_without"] = without.microsPerFrame / n;
    state.counters["allocs_per_frame_added"] = (with.allocationsPerFrame - without.allocationsPerFrame) / n;
}
BENCHMARK(BM_GameHeroWithConnectionCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
