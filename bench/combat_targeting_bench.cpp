// Targeting and blocking: 100 characters auto-targeting every frame among 200 entities, one
// crosshair pick against 200 colliders, and one blocked hit.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Controller;

// Three benchmarks share one yard of fighters and dummies, loaded with a given number of pairs.
// The first times whole engine frames, in which the fighters select targets by themselves. The
// other two step the engine only during setup and then time a single controller call, so nothing
// else in the scene advances between passes. Targets and blocking are checked before timing,
// because a fighter without a target or a raised block would give a figure for different work.
constexpr int kCharacters = 100;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-targeting";
    std::filesystem::create_directories(path);
    return path;
}

// Fighters on a grid, each with a dummy beside it; every fighter picks the nearest dummy.
nlohmann::json Scene(int Characters) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Eye"}, {"tag", "MainCamera"}, {"transform", {{"position", {0, 0, -5}}}},
                       {"components", {{{"type", "Camera"}}}}});
    for (int i = 0; i < Characters; ++i) {
        // Ten pairs to a row, six units apart: fighter 37 stands at x 42, z 18. Its own dummy is
        // about 2.1 units away and the next nearest about 4.7, so the nearest one is never a tie,
        // while the range of 10 still takes in several candidates.
        const float x = static_cast<float>(i % 10) * 6.0f;
        const float z = static_cast<float>(i / 10) * 6.0f;
        // Blocking is enabled on both the controller and its weapon. The durability reduction is
        // 0, so repeated blocked hits are not set to wear the shield down over a long run.
        objects.push_back(
            {{"name", "Fighter" + std::to_string(i)},
             {"transform", {{"position", {x, 0, z}}}},
             {"components",
              {{{"type", "QOR_StateManager"}},
               {{"type", "CapsuleCollider"}},
               {{"type", "QOR_Controller"},
                {"autoTargetSelect", true},
                {"autoTargetSoftTarget", false},
                {"autoTargetInCamera", false},
                {"targetSelectRange", 10},
                {"enableWeaponBlock", true},
                {"Weapons", {{{"weaponName", "Shield"}, {"weaponID", 1}, {"enableWeaponBlock", true},
                              {"weaponBlockDurabilityReduction", 0}}}}}}}});
        // Dummies have a state manager and a collider but no controller. They count among the 200
        // entities and colliders, yet a search for controllers returns just the fighters.
        objects.push_back({{"name", "Dummy" + std::to_string(i)},
                           {"transform", {{"position", {x + 1.5f, 0, z + 1.5f}}}},
                           {"components", {{{"type", "QOR_StateManager"}}, {{"type", "CapsuleCollider"}}}}});
    }
    return {{"name", "Yard"}, {"objects", objects}};
}

std::vector<QOR_Controller*> Loaded(Engine& engine, int Characters, benchmark::State& state) {
    if (!engine.LoadSceneFromJson(Scene(Characters), "scenes/Yard.json")) state.SkipWithError("the scene did not load");
    engine.Step();
    return FindObjectsOfType<QOR_Controller>();
}

void BM_HundredCharactersAutoTargetEachFrame(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_Controller*> controllers = Loaded(engine, kCharacters, state);
    // A second frame, after the one in Loaded, runs before the targets are checked.
    engine.Step();
    for (QOR_Controller* controller : controllers)
        if (!controller->GetCurrentTarget()) state.SkipWithError("a fighter has no target");
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_HundredCharactersAutoTargetEachFrame)->Unit(benchmark::kMicrosecond);

void BM_OneCrosshairPickAmong200Colliders(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_Controller*> controllers = Loaded(engine, kCharacters, state);
    QOR_Controller* picker = controllers.empty() ? nullptr : controllers.front();
    if (!picker) return;
    // Automatic selection is turned off on the picker, so the explicit GetTarget call is what
    // chooses its target.
    picker->autoTargetSelect = false;
    for (auto _ : state) picker->GetTarget("click", QORToolkit::TargetSelectType::Crosshair);
}
BENCHMARK(BM_OneCrosshairPickAmong200Colliders)->Unit(benchmark::kMicrosecond);

void BM_OneBlockedHit(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_Controller*> controllers = Loaded(engine, 1, state);
    QOR_Controller* blocker = controllers.empty() ? nullptr : controllers.front();
    if (!blocker) return;
    // Ninety frames pass before the block is requested, and the check below confirms that it
    // really started.
    for (int frame = 0; frame < 90; ++frame) engine.Step();
    blocker->StartWeaponBlocking();
    if (!blocker->isCurrentlyWeaponBlocking()) state.SkipWithError("not blocking");
    // With one pair loaded the scene holds Fighter0 and Dummy0, so this name is valid for any
    // count of at least one.
    const auto attacker = QORToolkit::QOR_Utilities::GetStaticQOREntity(GameObject::Find("Dummy0"));
    // Fighter0 stands at the origin, so this point is one unit up and three along positive z from
    // it.
    const Vector3 front(0.0f, 1.0f, 3.0f);
    // DoNotOptimize keeps the result in use, so the compiler cannot discard it.
    for (auto _ : state)
        benchmark::DoNotOptimize(blocker->ActivateCurrentEquippedWeaponBlockHandler(
            attacker, QORToolkit::AbilityType::Melee, front, false, true));
}
BENCHMARK(BM_OneBlockedHit)->Unit(benchmark::kMicrosecond);

}  // namespace
