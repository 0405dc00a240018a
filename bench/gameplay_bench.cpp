// Whole-frame cost of the gameplay scene: the hub, the hero with the movement layers, its
// camera rig, the HUD and the city block, with the hero walking.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "engine/engine.h"
#include "platform/touch_input/touch_input.h"

namespace {

using namespace engine;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-gameplay";
    std::filesystem::create_directories(path);
    return path;
}

// The bundled "GameHero" with the hero walking down the street; timed: 600 frames of
// 1/60 s after the 4 s fade-in. Goal: at most 1 ms a frame.
void BM_GameHeroWalking(benchmark::State& state) {
    constexpr int kFrames = 600;
    double total = 0.0;
    for (auto _ : state) {
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
        if (!engine.LoadSceneNow("GameHero")) {
            state.SkipWithError("GameHero did not load");
            return;
        }
        platform::TouchInput::SetAxis("Vertical", 0.5f);
        for (int frame = 0; frame < 240; ++frame) engine.Step();
        // Processor time, not wall time: the run is single-threaded and the machine is shared.
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kFrames; ++frame) engine.Step();
        total += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        platform::TouchInput::SetAxis("Vertical", 0.0f);
    }
    state.counters["ms_per_frame"] = total / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_GameHeroWalking)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
