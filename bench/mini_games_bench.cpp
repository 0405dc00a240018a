// 2D step costs of the mini-game boards, trigger pass and contact calls included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/physics2d/detail/box2d_world.h"
#include "engine/physics2d/detail/physics2d_world.h"
#include "engine/scene/resources.h"
#include "thread_seconds.h"

namespace {

using namespace engine;

std::filesystem::path ScratchFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-minigames";
    std::filesystem::create_directories(path);
    return path;
}

struct Game {
    Engine engine{{std::filesystem::path(GAME_SOURCE_DIR) / "assets", ScratchFolder(), 1}};
    explicit Game(const std::string& scene) { engine.LoadSceneNow(scene); }
    // Whole frames at 60 a second, the fraction cut off: 0.04 s gives 2.4 and so runs 2 frames.
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) engine.Step();
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
};

// Steps the 2D world directly rather than through an engine frame, so the result leaves out the
// rest of the frame.
double StepMilliseconds(physics2d_detail::Box2DWorld& world) {
    const double start = bench::ThreadSeconds();
    world.Step(0.02f);
    return (bench::ThreadSeconds() - start) * 1e3;
}

// The claw machine with 40 prizes at rest and the claw going down through the air above them.
void BM_ClawMachineDescending(benchmark::State& state) {
    Game game("ClawMachine");
    game.StepSeconds(1.0f);
    Transform* prizes = game.Find("Machine/Prizes")->transform();
    GameObject* gold = Resources::Load<GameObject>("ClawMachine/GoldPrize");
    // Tops up whatever prizes the scene already holds to 40. They drop from a grid of ten columns:
    // number 13 goes to column 3, row 1, at x = -250 + 3 * 55 = -85 and y = 40 + 50 = 90.
    for (int i = prizes->childCount(); i < 40; ++i) {
        GameObject* prize = Instantiate(*gold, prizes);
        prize->transform()->SetPosition(Vector3(-250.0f + (i % 10) * 55.0f, 40.0f + (i / 10) * 50.0f, 0.0f));
    }
    game.StepSeconds(4.0f);  // they come to rest
    Transform* claw = game.Find("Machine/Claw")->transform();
    auto& world = game.engine.Module<Physics2DWorld>().box2d();
    double total = 0.0;
    int steps = 0;
    for (auto _ : state) {
        // The claw sinks 7 units a step from 560 to 287 at step 39, then jumps back up at step 40,
        // so 400 iterations make ten descents. Moving it happens before the clock starts.
        claw->localPosition.y = 560.0f - 7.0f * static_cast<float>(steps % 40);
        const double ms = StepMilliseconds(world);
        // The library wants seconds here, and uses them because the registration asks for manual
        // time.
        state.SetIterationTime(ms / 1e3);
        total += ms;
        ++steps;
    }
    state.counters["step_ms"] = total / steps;
}
BENCHMARK(BM_ClawMachineDescending)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// The knife hit's wheel turning at 330 degrees a second with the knife waiting below.
void BM_KnifeHitWheelTurning(benchmark::State& state) {
    Game game("KnifeHit");
    // Three frames, 0.05 * 60, before the wheel is looked up.
    game.StepSeconds(0.05f);
    Transform* wheel = game.Find("WheelTable/Wheel")->transform();
    auto& world = game.engine.Module<Physics2DWorld>().box2d();
    double total = 0.0;
    int steps = 0;
    for (auto _ : state) {
        // 6.6 degrees a step. The 0.02 must match the step length in StepMilliseconds, or the
        // wheel no longer turns at the stated speed.
        wheel->Rotate(Vector3(0.0f, 0.0f, 1.0f), 330.0f * 0.02f);
        const double ms = StepMilliseconds(world);
        state.SetIterationTime(ms / 1e3);
        total += ms;
        ++steps;
    }
    state.counters["step_ms"] = total / steps;
}
BENCHMARK(BM_KnifeHitWheelTurning)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
