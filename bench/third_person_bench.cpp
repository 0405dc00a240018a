// Cost of third-person characters: motor, animator layer and camera, with their physics.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/touch_input/touch_input.h"

namespace {

using namespace engine;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-third-person";
    std::filesystem::create_directories(path);
    return path;
}

// The same body as a hero's, with its animator, but none of the character package.
nlohmann::json PlainBody(const std::string& name, float x, float z) {
    return {{"name", name},
            {"transform", {{"position", {x, 0.3f, z}}}},
            {"components",
             {{{"type", "Rigidbody"}, {"mass", 60}, {"constraints", {"FreezeRotation"}}},
              {{"type", "CapsuleCollider"}, {"center", {0.0f, 0.9f, 0.0f}}, {"radius", 0.3f}, {"height", 1.8f}},
              {{"type", "Animator"}, {"runtimeAnimatorController", {{"asset", "ThirdPerson/HeroAnimator"}}}}}}};
}

// Uneven ground: 2 m tiles each raised 0 to 15 cm, below the step height; 50 characters in a
// 10 by 5 grid: heroes from the bundled template with the hero camera following the first,
// or, for the baseline, plain bodies that only fall and stand.
nlohmann::json UnevenGroundWithCharacters(bool heroes) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> raise(0.0f, 0.15f);
    nlohmann::json objects = nlohmann::json::array();
    for (int x = -15; x < 15; ++x)
        for (int z = -30; z < 30; ++z) {
            const float top = raise(random);
            objects.push_back({{"name", fmt::format("Tile{}_{}", x, z)},
                               {"transform", {{"position", {x * 2.0f + 1.0f, top - 0.5f, z * 2.0f + 1.0f}}}},
                               {"components", {{{"type", "BoxCollider"}, {"size", {2.0f, 1.0f, 2.0f}}}}}});
        }
    for (int i = 0; i < 50; ++i) {
        const float x = static_cast<float>(i % 10) * 3.0f - 13.5f;
        const float z = static_cast<float>(i / 10) * 3.0f - 50.0f;
        const std::string name = fmt::format("Hero{}", i);
        objects.push_back(
            heroes ? nlohmann::json{{"name", name}, {"template", "Hero"}, {"transform", {{"position", {x, 0.3f, z}}}}}
                   : PlainBody(name, x, z));
    }
    if (heroes) objects.push_back({{"name", "HeroCamera"}, {"template", "HeroCamera"}});
    return {{"objects", objects}};
}

// 50 heroes walk forward across the uneven ground; timed: 300 frames of 1/60 s after a
// second to settle and start walking. Argument 0 times the baseline of plain bodies with
// their animators; the difference of the two is the package's own cost (motor, animator
// layer, input, camera and their ground queries).
void BM_ThirdPersonFiftyHeroesWalking(benchmark::State& state) {
    constexpr int kFrames = 300;
    double total = 0.0;
    const nlohmann::json scene = UnevenGroundWithCharacters(state.range(0) == 1);
    for (auto _ : state) {
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
        if (!engine.LoadSceneFromJson(scene, "scenes/ThirdPersonBench.json")) {
            state.SkipWithError("the bench scene did not load");
            return;
        }
        platform::TouchInput::SetAxis("Vertical", 1.0f);
        for (int frame = 0; frame < 60; ++frame) engine.Step();
        // Processor time, not wall time: the run is single-threaded and the machine is shared.
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kFrames; ++frame) engine.Step();
        total += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    state.counters["ms_per_frame"] = total / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_ThirdPersonFiftyHeroesWalking)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
