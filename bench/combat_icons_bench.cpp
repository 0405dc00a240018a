// Icon slots: a character with 50 slots (40 ability slots with cooldown fills, 10 weapon slots)
// doing their per-frame work, averaged over frames and on the fifth frame that refreshes fills.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_icon_controller.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Controller;
using QORToolkit::QOR_IconController;

// Times the Update of icon slots that come into being at run time: the scene declares slot objects
// and icon entries but no slot component, and the components are looked up after loading. Loaded
// puts the abilities on cooldown and marks the run as failed if the slot count or a fill is wrong.
// Both benchmarks then call the slots directly instead of stepping the engine. They differ in
// Time::frameCount, static state that one advances on every pass and the other holds still.
constexpr int kSlots = 50;
constexpr int kWeaponSlots = 10;
// Derived so that the two kinds always add up to kSlots: slots 0 to 39 show abilities and 40 to 49
// show weapons.
constexpr int kAbilities = kSlots - kWeaponSlots;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-icons";
    std::filesystem::create_directories(path / "resources");
    return path;
}

nlohmann::json Scene() {
    nlohmann::json slots = nlohmann::json::array();
    nlohmann::json icons = nlohmann::json::array();
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        // The slots form one row with x running from -750 for slot 0 to 720 for slot 49.
        slots.push_back({{"name", name},
                         {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {i * 30 - 750, -460}}}}},
                         {"children", {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}});
        const bool weapon = i >= kAbilities;
        // The same flag picks the type, the ID key and the ID, so an icon carries just the ID that
        // fits its type. Slot 0 gets ability 1 and slot 39 ability 40, while slots 40 and 41 get
        // weapons 1 and 2 and the rest alternate. These IDs must exist in the ability and weapon
        // lists below.
        icons.push_back({{"iconName", name},
                         {"iconID", i},
                         {"iconType", weapon ? "WeaponEquip" : "AbilityActivation"},
                         {weapon ? "iconUIWeaponID" : "iconUIAbilityID", weapon ? 1 + i % 2 : i + 1},
                         {"iconObject", {{"refVal", {{"ref", "HUD/" + name}}}}}});
    }
    nlohmann::json abilities = nlohmann::json::array();
    for (int a = 1; a <= kAbilities; ++a)
        abilities.push_back({{"name", "Ability" + std::to_string(a)},
                             {"abilityID", a},
                             {"abilityType", "RayCast"},
                             {"abilityRecast", 1000}});
    nlohmann::json weapons = {{{"weaponName", "Sword"}, {"weaponID", 1}}, {{"weaponName", "Bow"}, {"weaponID", 2}}};
    nlohmann::json objects = {
        {{"name", "HUD"}, {"components", {{{"type", "Canvas"}}}}, {"children", slots}},
        {{"name", "Hero"},
         {"components",
          {{{"type", "QOR_StateManager"}},
           {{"type", "QOR_Controller"}, {"Abilities", abilities}, {"Weapons", weapons}, {"IconUIs", icons}}}}}};
    return {{"name", "Slots"}, {"objects", objects}};
}

// Every ability is on its long cooldown, so each refresh computes a fill.
std::vector<QOR_IconController*> Loaded(Engine& engine, benchmark::State& state) {
    if (!engine.LoadSceneFromJson(Scene(), "scenes/Slots.json")) state.SkipWithError("the scene did not load");
    engine.Step();
    auto* controller = FindObjectOfType<QOR_Controller>();
    for (int a = 1; a <= kAbilities; ++a) controller->ForceAbilityActivation(a);
    // The cooldowns are checked only after ten more frames, so an ability whose cooldown did not
    // start or has already run out is caught before timing.
    for (int frame = 0; frame < 10; ++frame) engine.Step();
    for (int a = 1; a <= kAbilities; ++a)
        if (controller->GetAbilityRemainingCooldown(a, true) <= 0.0f)
            state.SkipWithError("an ability is not cooling down");
    std::vector<QOR_IconController*> slots = FindObjectsOfType<QOR_IconController>();
    if (slots.size() != kSlots) state.SkipWithError("the slots were not made");
    for (QOR_IconController* slot : slots)
        if (!slot->IconUI->countdownFillOverlay) state.SkipWithError("a slot has no fill");
    return slots;
}

void RunSlots(const std::vector<QOR_IconController*>& Slots) {
    for (QOR_IconController* slot : Slots) slot->Update();
}

void BM_FiftyIconSlotsOneFrame(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_IconController*> slots = Loaded(engine, state);
    for (auto _ : state) {
        // The counter is moved by hand because no engine frame runs here. Over many passes one in
        // five is a fill frame, so the result is the average of light and full frames.
        ++Time::frameCount;
        RunSlots(slots);
    }
    state.SetItemsProcessed(state.iterations() * kSlots);
}
BENCHMARK(BM_FiftyIconSlotsOneFrame)->Unit(benchmark::kMicrosecond);

void BM_FiftyIconSlotsFillFrame(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_IconController*> slots = Loaded(engine, state);
    // 1000 is a multiple of five and nothing in this loop changes it, so every pass repeats the
    // fill frame. It is set after Loaded, which runs frames of its own.
    Time::frameCount = 1000;
    for (auto _ : state) RunSlots(slots);
    state.SetItemsProcessed(state.iterations() * kSlots);
}
BENCHMARK(BM_FiftyIconSlotsFillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
