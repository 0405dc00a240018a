// A running phone-call mission in the gameplay scene: the call manager, the task list, the
// accept timer and the mission clock, against the walking frame they run in.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/timer_script.h"
#include "gameplay/timer_script_mission.h"
#include "platform/touch_input/touch_input.h"

namespace {

using namespace engine;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-mission";
    std::filesystem::create_directories(path);
    return path;
}

// "GameHero" with the first quest accepted and a mission clock running, the hero walking;
// timed: 600 frames of 1/60 s. Reported: the whole frame, and the mission's own per-frame
// work. Goal: the mission at most 20 µs a frame, the frame within its 1 ms.
void BM_GameHeroWalkingInAMission(benchmark::State& state) {
    constexpr int kFrames = 600;
    double frameMs = 0.0;
    double missionUs = 0.0;
    for (auto _ : state) {
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
        if (!engine.LoadSceneNow("GameHero")) {
            state.SkipWithError("GameHero did not load");
            return;
        }
        for (int frame = 0; frame < 29 * 60; ++frame) engine.Step();
        gameplay::GameplayScript_Handler* hub = gameplay::GameplayScript_Handler::instance.get();
        gameplay::GameLevelCallManager* calls = hub ? hub->CallManager() : nullptr;
        if (!calls) {
            state.SkipWithError("GameHero has no call manager");
            return;
        }
        calls->YesButtonPressed();
        GameObject* clockObject = engine.CreateGameObject("MissionClock");
        auto* clock = clockObject->AddComponent<gameplay::TimerScript>();
        clock->StartTime(3, 0);
        auto* accept = GameObject::Find("Missions/Quest0/AcceptTimer")->GetComponent<gameplay::TimerScript_Mission>();
        platform::TouchInput::SetAxis("Vertical", 0.5f);
        for (int frame = 0; frame < 240; ++frame) engine.Step();

        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kFrames; ++frame) engine.Step();
        frameMs += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

        // The mission's own work, many times over so that the processor clock can see it.
        constexpr int kRounds = 100000;
        accept->totalTime = accept->timeRemaining = 1e9f;
        const std::clock_t own = std::clock();
        for (int round = 0; round < kRounds; ++round) {
            calls->Update();
            accept->Update();
            clock->Update();
        }
        missionUs += 1e6 * static_cast<double>(std::clock() - own) / CLOCKS_PER_SEC / kRounds;
        platform::TouchInput::SetAxis("Vertical", 0.0f);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frameMs / (runs * kFrames);
    state.counters["mission_us_per_frame"] = missionUs / runs;
}
BENCHMARK(BM_GameHeroWalkingInAMission)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
