// Combat controllers: 100 characters with 10 abilities each running their frame steps and
// timers, every ability offered to the activation gate each frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "engine/engine.h"

namespace {

using namespace engine;

// Loads a hundred fighters, checks that their timers are running, then times whole engine steps.
// Scene ties each fighter to a mana text of its own through a path under the shared canvas. The
// throughput is in characters a second, not abilities.
constexpr int kCharacters = 100;
// The index serves as ability ID and as digit of the key name, Alpha0 to Alpha9, so more than ten
// would run past the number keys.
constexpr int kAbilities = 10;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-controller";
    std::filesystem::create_directories(path);
    return path;
}

// Every character shows its mana; its abilities sit on the number keys, none pressed.
nlohmann::json Scene() {
    // Filled next to the fighters in the loop and handed to the canvas as children at the end.
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kCharacters; ++i) {
        const std::string n = std::to_string(i);
        texts.push_back({{"name", "Mana" + n}, {"components", {{{"type", "Text"}}}}});
        nlohmann::json abilities = nlohmann::json::array();
        for (int a = 0; a < kAbilities; ++a)
            abilities.push_back({{"name", "Ability" + std::to_string(a)},
                                 {"abilityID", a},
                                 {"abilityType", "RayCast"},
                                 {"key", "Alpha" + std::to_string(a)},
                                 {"randomlySwapAbilityPosition", true}});
        // Ten to a row, 3 apart. The mana reference names a canvas that comes later in the object
        // list.
        objects.push_back(
            {{"name", "Fighter" + n},
             {"transform", {{"position", {static_cast<float>(i % 10) * 3.0f, 0, static_cast<float>(i / 10) * 3.0f}}}},
             {"components",
              {{{"type", "QOR_Controller"},
                {"ManaGUIList", {{{"manaText", {{"refVal", {{"ref", "Canvas/Mana" + n}}}}}}}},
                {"Abilities", abilities}}}}});
    }
    // The name has to stay Canvas, as the fighters' references start with it.
    objects.push_back({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", texts}});
    return {{"name", "Fighters"}, {"objects", objects}};
}

void BM_CombatControllersRunTheirFrameSteps(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    if (!engine.LoadSceneFromJson(Scene(), "scenes/Fighters.json")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    engine.Step();
    // Checked after one step: at least 700 pending timers, seven for each character. With fewer,
    // the loop would time controllers that are not fully running.
    if (engine.invokes().count() < kCharacters * 7) state.SkipWithError("the controllers did not start up");
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_CombatControllersRunTheirFrameSteps)->Unit(benchmark::kMillisecond);

}  // namespace
