// Ability groups, combos, idle key and scroll keys: 100 characters with ten groups each (a
// points text shown on every group), three scroll spells with quick keys and two combos,
// running frame steps 2, 3, 6 and 17 with a key held.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "platform/touch_input/touch_input.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Controller;

// Builds the casters as JSON, loads them as one scene and times four controller methods called
// straight from the benchmark loop. Setup runs one engine frame, opens the group display and
// checks the group count, so the loop starts from controllers that hold their data. No engine
// frame runs inside the loop, which keeps the rest of the engine out of the measured time. The key
// goes down once before the loop and up after it, so the benchmark itself never changes the input
// between passes.
constexpr int kCharacters = 100;
constexpr int kGroups = 10;

// The index goes into the name because the text references are paths built from it: group 3 of
// caster 7 points at Caster7/Points3, a child made in the same pass of the loop. Renaming only one
// side would break that link.
nlohmann::json Character(int Index) {
    const std::string name = "Caster" + std::to_string(Index);
    nlohmann::json groups = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    for (int g = 1; g <= kGroups; ++g) {
        const std::string text = "Points" + std::to_string(g);
        std::string key = "F";
        key += std::to_string(g);
        texts.push_back({{"name", text}, {"components", {{{"type", "Text"}}}}});
        groups.push_back({{"groupID", g},
                          {"groupName", "Group" + std::to_string(g)},
                          {"enableGroupViaPoints", true},
                          {"enableGroupedAbilitiesOnInput", true},
                          {"abilityGroupEnableKey", key},
                          {"groupPointText", {{"refVal", {{"ref", name + "/" + text}}}}}});
    }
    nlohmann::json abilities = nlohmann::json::array();
    const char* keys[] = {"Alpha1", "Alpha2", "Alpha3"};
    // IDs start at 1 while a starts at 0, so Spell0 has ID 1, key Alpha1 and group 1. Groups 4 to
    // 10 get no ability from this list.
    for (int a = 0; a < 3; ++a)
        abilities.push_back({{"name", "Spell" + std::to_string(a)}, {"abilityID", a + 1}, {"abilityType", "RayCast"},
                             {"scrollAbility", true}, {"scrollQuickKey", keys[a]}, {"allowAbilityGroupAssignment", true},
                             {"assignedAbilityGroupIDs", {a + 1}}});
    // Both combos share Q with the previous-scroll key set below, and this one also ends on the
    // next-scroll key E. IDs 4 and 5 carry on after the three spells.
    abilities.push_back({{"name", "Combo"}, {"abilityID", 4}, {"abilityType", "RayCast"}, {"triggerType", "InputCombo"},
                         {"keyInputCombo", {"Q", "W", "E"}}});
    abilities.push_back({{"name", "Twin"}, {"abilityID", 5}, {"abilityType", "RayCast"}, {"triggerType", "InputCombo"},
                         {"keyInputCombo", {"W", "Q"}}});
    return {{"name", name},
            {"transform", {{"position", {static_cast<float>(Index % 10) * 3.0f, 0, static_cast<float>(Index / 10) * 3.0f}}}},
            {"components",
             {{{"type", "QOR_Controller"},
               {"allowAbilitiesToRandomlySwapPositions", false},
               {"nextScrollKey", "E"},
               {"previousScrollKey", "Q"},
               {"AbilityGroups", groups},
               {"Abilities", abilities}}}},
            {"children", texts}};
}

void BM_GroupsCombosIdleAndScrollSteps(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "game-bench-combat-groups";
    std::filesystem::create_directories(folder);
    Engine engine({folder, folder, 0});
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kCharacters; ++i) objects.push_back(Character(i));
    if (!engine.LoadSceneFromJson({{"name", "Casters"}, {"objects", objects}}, "scenes/Casters.json"))
        state.SkipWithError("the scene did not load");
    engine.Step();
    const std::vector<QOR_Controller*> controllers = FindObjectsOfType<QOR_Controller>();
    for (QOR_Controller* controller : controllers) {
        controller->ShowAbilityGroupsGUI(true);
        if (controller->AbilityGroups.size() != kGroups) state.SkipWithError("groups missing");
    }
    // Z is none of the keys the JSON assigns (F1 to F10, Alpha1 to Alpha3, Q, W, E), so the held
    // key matches no binding made here.
    platform::TouchInput::PressKey(platform::KeyCode::Z);
    for (auto _ : state)
        for (QOR_Controller* controller : controllers) {
            controller->KeyInputRecorder();
            controller->CheckForIdleToggle();
            controller->AbilityGroupWatcher();
            controller->CheckScrollAbilityKeyPress();
        }
    // The press went through a static call, not through this engine object, so it is undone by
    // hand before another benchmark runs in the same process.
    platform::TouchInput::ReleaseKey(platform::KeyCode::Z);
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_GroupsCombosIdleAndScrollSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
