// Combat state: 500 entities, each with a health bar and a hit reaction, taking one hit a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using QORToolkit::QOR_StateManager;

// Loads a crowd of fighters with their sliders on one canvas, gathers their state managers once,
// then hits each of them on every pass. A pass makes three calls per fighter and ends with a full
// engine frame, so the time covers the hits and the work the frame does for them. The damage text
// comes from a template that DataFolder writes to disk, which has to happen before the engine and
// scene use it.
constexpr int kEntities = 500;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-state";
    std::filesystem::create_directories(path / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is returned. Each call overwrites it with the same content.
    std::ofstream(path / "templates" / "DamageText.json")
        << R"({"name": "DamageText", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    return path;
}

// Each fighter has its own bar pair on the canvas and a hit reaction that sets a parameter.
nlohmann::json Scene() {
    nlohmann::json bars = nlohmann::json::array();
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kEntities; ++i) {
        const std::string n = std::to_string(i);
        bars.push_back({{"name", "Bar" + n}, {"components", {{{"type", "Slider"}}}}});
        bars.push_back({{"name", "Trail" + n}, {"components", {{{"type", "Slider"}}}}});
        // Fighters stand in rows of 25, three units apart: number 60 is at x 30, z 6. The
        // regeneration setting of 1000 a second is about 16.7 points per frame at 60 frames a
        // second, against the one point a hit takes.
        objects.push_back(
            {{"name", "Fighter" + n},
             {"transform", {{"position", {static_cast<float>(i % 25) * 3.0f, 0, static_cast<float>(i / 25) * 3.0f}}}},
             {"components",
              {{{"type", "QOR_StateManager"},
                {"healthRegenPerSecond", 1000},
                {"effectGraphicTextGUI", {{"refVal", {{"template", "DamageText"}}}}},
                {"HealthGUIList",
                 {{{"healthSlider", {{"refVal", {{"ref", "Canvas/Bar" + n}}}}},
                   {"healthOverTimeSlider", {{"refVal", {{"ref", "Canvas/Trail" + n}}}}}}}},
                {"HitAnimations", {{{"hitAnimationName", "Flinch"}}}}}}}});
    }
    // The slider references above are paths that start with Canvas, so this name and the child
    // names must match them.
    objects.push_back({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", bars}});
    return {{"name", "Crowd"}, {"objects", objects}};
}

void BM_CombatStateHitsWithBarsTextsAndReactions(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    engine.LoadSceneFromJson(Scene(), "scenes/Crowd.json");
    engine.Step();
    std::vector<QOR_StateManager*> fighters;
    // Entries in the object list can be null, and the canvas and sliders have no state manager, so
    // both are passed over. Keeping the pointers leaves this search out of the timed loop.
    for (const auto& object : engine.objects())
        if (object)
            if (auto* fighter = object->GetComponent<QOR_StateManager>()) fighters.push_back(fighter);
    for (auto _ : state) {
        for (QOR_StateManager* fighter : fighters) {
            fighter->AdjustHealth(-1.0f);
            fighter->ActivateHitAnimation(false);
            fighter->meEntity()->DisplayTextGraphic("1", 0.5f, Color(1, 0, 0, 1), nullptr);
        }
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_CombatStateHitsWithBarsTextsAndReactions)->Unit(benchmark::kMillisecond);

}  // namespace
