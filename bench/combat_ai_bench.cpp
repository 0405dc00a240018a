// AI rules: 100 AI characters with five rules each among 200 entities running their frames
// (auto-cast timer, physics steps), and the potential-target search of one rebuild.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"

namespace {

using namespace engine;

// Runs the AI characters through whole frames, with or without navigation, and times the range
// search by itself. Scene pairs each grunt with one dummy, which makes the 200 entities. Each
// benchmark builds its own engine and steps it before the timed loop, so loading and start-up are
// not in the figures. The throughput counts grunts alone, not dummies.
constexpr int kCharacters = 100;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-ai";
    std::filesystem::create_directories(path);
    return path;
}

// Each AI has a ray-cast ability and five rules on the dummies: a cast, a tagged cast nobody
// matches, a health-window cast, a block and a cooled-down cast.
nlohmann::json Scene(bool Navigation = false) {
    // Built once and copied into each grunt. Four of the five rules name ability 1, which has to
    // match the `abilityID` of the Shot below.
    nlohmann::json rules = nlohmann::json::array(
        {{{"AIAbilityID", 1}},
         {{"AIAbilityID", 1}, {"AITags", {"Nobody"}}},
         {{"AIAbilityID", 1}, {"AIHP", true}, {"AIHealthLessThan", 50}},
         {{"selectedAIAction", "ActivateBlocking"}},
         {{"AIAbilityID", 1}, {"AIEnableRuleCooldown", true}}});
    nlohmann::json objects = nlohmann::json::array();
    // A 10 by 10 grid, 6 apart: grunt 37 stands at x = 42, z = 18. Its dummy is 1.5 further along
    // both axes, about 2.1 away and well inside the AI range of 20.
    for (int i = 0; i < kCharacters; ++i) {
        const float x = static_cast<float>(i % 10) * 6.0f;
        const float z = static_cast<float>(i / 10) * 6.0f;
        objects.push_back({{"name", "Grunt" + std::to_string(i)},
                           {"transform", {{"position", {x, 0, z}}}},
                           {"components",
                            {{{"type", "QOR_StateManager"}},
                             {{"type", "CapsuleCollider"}},
                             {{"type", "QOR_Controller"},
                              {"enableAI", true},
                              {"maxAIRange", 20},
                              {"navAIEnabled", Navigation},
                              {"destinationTags", {"Target"}},
                              {"Abilities", {{{"name", "Shot"}, {"abilityID", 1}, {"abilityType", "RayCast"}}}},
                              {"AIRules", rules}}}}});
        // Has to come before the dummy is added, while the last object in the list is still the
        // grunt.
        if (Navigation)
            objects.back()["components"].push_back({{"type", "NavMeshAgent"}, {"speed", 3}});
        objects.push_back({{"name", "Dummy" + std::to_string(i)},
                           {"tag", "Target"},
                           {"transform", {{"position", {x + 1.5f, 0, z + 1.5f}}}},
                           {"components", {{{"type", "QOR_StateManager"}}, {{"type", "CapsuleCollider"}}}}});
    }
    // The floor is 1 thick and centred at -0.5, so its top lies at height 0 where the characters
    // stand. It spans -13 to 67 on both axes, round a grid that reaches from 0 to 55.5.
    if (Navigation)
        objects.push_back({{"name", "Ground"},
                           {"components", {{{"type", "NavMeshSurface"}, {"voxelSize", 0.25}, {"tileSize", 64}}}},
                           {"children",
                            {{{"name", "Floor"},
                              {"transform", {{"position", {27, -0.5, 27}}}},
                              {"components", {{{"type", "BoxCollider"}, {"size", {80, 1, 80}}}}}}}}});
    return {{"name", "Barracks"}, {"objects", objects}};
}

// The library may call this several times with growing iteration counts, and each call loads the
// scene and steps the 600 frames anew.
void BM_HundredAICharactersRunTheirFrames(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    // A failed load marks the run as skipped without leaving the function; the timed loop then
    // makes no passes.
    if (!engine.LoadSceneFromJson(Scene(), "scenes/Barracks.json")) state.SkipWithError("the scene did not load");
    for (int frame = 0; frame < 600; ++frame) engine.Step();  // past the first pause: rules act
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_HundredAICharactersRunTheirFrames)->Unit(benchmark::kMicrosecond);

// The same with navigation on a baked floor: each grunt walks to a dummy and stands there.
void BM_HundredAICharactersNavigateAndFight(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    if (!engine.LoadSceneFromJson(Scene(true), "scenes/Barracks.json")) state.SkipWithError("the scene did not load");
    // Destinations are looked at after these frames, since the grunts pick them while the frames
    // run.
    for (int frame = 0; frame < 600; ++frame) engine.Step();
    int walking = 0;
    for (QORToolkit::QOR_Controller* grunt : FindObjectsOfType<QORToolkit::QOR_Controller>())
        walking += grunt->navAIDestinationSet;
    // At least 50 of the 100 must have a destination at this moment, or the run would be timing
    // grunts that stand idle.
    if (walking < kCharacters / 2) state.SkipWithError("the grunts found no destinations");
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_HundredAICharactersNavigateAndFight)->Unit(benchmark::kMicrosecond);

// The centre is the middle of the grunts' grid, and the farthest dummy is about 40 away, so a
// radius of 100 takes in all 200 entities. The loop does not step the engine, so its searches all
// fall in the same frame.
void BM_PotentialTargetSearch(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    if (!engine.LoadSceneFromJson(Scene(), "scenes/Barracks.json")) state.SkipWithError("the scene did not load");
    engine.Step();
    const Vector3 centre(27.0f, 0.0f, 27.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(QORToolkit::QOR_Utilities::GetAllQOREntitiesInRange(centre, 100.0f, false));
}
BENCHMARK(BM_PotentialTargetSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
