// The open world's own heads-up panels and small scene scripts.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/touch_input/touch_input.h"

namespace {

using nlohmann::json;
using namespace engine;

std::filesystem::path SaveFolder(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path);
    return path;
}

// The bundled "GameHero" with the radio on, then the phone open over it (which hides the radio
// again), the power panel checking its three keys each frame; timed: 600 frames of 1/60 s after
// the 4 s fade-in, processor time. Goal: at most 1 ms a frame.
void BM_GameHeroPowersPhoneRadio(benchmark::State& state) {
    constexpr int kFrames = 600;
    double total = 0.0;
    for (auto _ : state) {
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder("game-bench-open-world"), 0});
        if (!engine.LoadSceneNow("GameHero")) {
            state.SkipWithError("GameHero did not load");
            return;
        }
        for (int frame = 0; frame < 240; ++frame) engine.Step();
        gameplay::GameplayScript_Handler& hub = *gameplay::GameplayScript_Handler::instance;
        hub.RadioToggle();
        hub.PhoneCallToggle();
        if (!hub.phoneCallState) {
            state.SkipWithError("the phone did not open");
            return;
        }
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kFrames; ++frame) engine.Step();
        total += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    state.counters["ms_per_frame"] = total / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_GameHeroPowersPhoneRadio)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kScripts = 200;

// `count` objects, each with one of the seven motion and timed switch-off scripts in turn.
json MotionScene(int count) {
    static const char* kScriptsInTurn[] = {R"({"type": "RotateObject", "Delay": 0})",
                                           R"({"type": "Rotate"})",
                                           R"({"type": "moveObstacle"})",
                                           R"({"type": "RotateObject00", "speed": 2})",
                                           R"({"type": "ResetPosition", "playerPosition": [0, 1, 0]})",
                                           R"({"type": "AutoDisableObject", "t": 1})",
                                           R"({"type": "OnEnablePartDis"})"};
    json objects = json::array();
    for (int i = 0; i < count; ++i)
        objects.push_back({{"name", fmt::format("Prop{}", i)},
                           {"transform", {{"position", {static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)}}}},
                           {"components", json::array({json::parse(kScriptsInTurn[i % 7])})}});
    return {{"name", "MotionBench"}, {"objects", objects}};
}

// One frame of a scene of `state.range(0)` motion and timed switch-off scripts, a finger
// dragging (so the drag-turned ones turn too); whatever switched itself off comes back every
// 90 frames, untimed. Goal: 200 scripts at most 0.1 ms a frame (the empty scene's frame is the
// 0 row, to subtract).
void BM_MotionScripts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder("game-bench-motion"), 0});
    if (const auto loaded = engine.LoadSceneFromJson(MotionScene(count), "scenes/MotionBench.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    std::vector<GameObject*> props;
    for (int i = 0; i < count; ++i) props.push_back(GameObject::Find(fmt::format("Prop{}", i)));
    platform::TouchInput::TouchDown(0, {100.0f, 100.0f});
    engine.Step();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 90 == 0) {
            state.PauseTiming();
            for (GameObject* prop : props)
                if (!prop->activeSelf()) prop->SetActive(true);
            state.ResumeTiming();
        }
        platform::TouchInput::TouchMove(0, {100.0f + static_cast<float>(frame % 50), 100.0f});
        engine.Step();
    }
    platform::TouchInput::TouchUp(0);
}
BENCHMARK(BM_MotionScripts)->Arg(0)->Arg(kScripts)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
