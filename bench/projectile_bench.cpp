// Projectiles: 200 ability objects in flight through 100 targets, timed per physics step. The
// objects pass through what they hit, so every step keeps all 200 travelling, validating
// contacts and handing effects to the targets' state managers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"
#include "bolt_caster.h"

namespace {

using namespace engine;
using QORToolkit::AbilityPtr;
using QORToolkit::EntityPtr;
using QORToolkit::QOR_Controller;
using QORToolkit::QOR_Utilities;

constexpr int kProjectiles = 200;
constexpr int kTargets = 100;
// Projectiles and targets share the lane count and width, so their x positions coincide and each
// projectile starts in line with a column of targets.
constexpr int kLanes = 20;
constexpr float kLaneWidth = 2.0f;
constexpr int kStepsPerPass = 400;
// Enough to outlast every hit of a run, small enough that each hit of 1 still shows.
constexpr float kHealth = 1e6f;

// Projectile 45 is in lane 5 of row 2 and starts at x = 10, z = -4. Ten rows of 20 reach back to z
// = -18, ahead of the caster at z = -40.
Vector3 StartOf(int i) {
    return {static_cast<float>(i % kLanes) * kLaneWidth, 0.0f, -static_cast<float>(i / kLanes) * kLaneWidth};
}

nlohmann::json Scene() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(
        {{"name", "Caster"},
         {"transform", {{"position", {0, 0, -40}}}},
         {"components",
          {bench::BoltCasterController(
               {{"effectName", "AdjustHealth"}, {"potency", -1}, {"allowDuplicateEffectActivation", true}}),
           {{"type", "QOR_StateManager"}}}}});
    // Target 45 stands at x = 10, z = 5 + 2 * 6 = 17. The five rows lie from z = 5 to z = 29, in
    // front of each projectile's start.
    for (int j = 0; j < kTargets; ++j)
        objects.push_back(
            {{"name", "Target" + std::to_string(j)},
             {"transform",
              {{"position",
                {static_cast<float>(j % kLanes) * kLaneWidth, 0, 5.0f + static_cast<float>(j / kLanes) * 6.0f}}}},
             {"components",
              {{{"type", "QOR_StateManager"}, {"maxHealth", kHealth}, {"healthQOR", kHealth}},
               {{"type", "CapsuleCollider"}}}}});
    return {{"name", "Range"}, {"objects", objects}};
}

void BM_ProjectilesInFlightThroughTargets(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "game-bench-projectiles";
    std::filesystem::create_directories(save);
    Engine engine({GAME_SOURCE_DIR "/assets", save, 0});
    engine.LoadSceneFromJson(Scene(), "scenes/Range.json");
    // The scene gets one step before the caster and its ability are looked up. front() needs the
    // ability list to hold an entry by then.
    engine.Step();
    GameObject* casterObject = GameObject::Find("Caster");
    const EntityPtr caster = QOR_Utilities::GetStaticQOREntity(casterObject);
    const AbilityPtr bolt = casterObject->GetComponent<QOR_Controller>()->Abilities.front();
    // One coroutine per projectile, run by the shared surrogate, each with its own start. The
    // untimed step that follows lets them run before measuring begins.
    for (int i = 0; i < kProjectiles; ++i)
        QOR_Utilities::mbSurrogate().StartCoroutine(bolt->CreateProjectile(
            caster, StartOf(i), Vector3(0.0f), 0.0f, 0.0f, casterObject, Vector3(0.0f), false, 0));
    engine.Step(Time::fixedDeltaTime);
    int steps = 0;
    for (auto _ : state) {
        // Counts from 1, so the reset comes just before steps 400, 800 and so on. It sends the
        // pool back to the starting grid before the objects leave the targets behind, with the
        // clock stopped meanwhile.
        if (++steps % kStepsPerPass == 0) {
            state.PauseTiming();
            const auto& pool = bolt->AbilityPool();
            for (std::size_t i = 0; i < pool.size(); ++i)
                pool[i]->transform()->SetPosition(StartOf(static_cast<int>(i)));
            state.ResumeTiming();
        }
        engine.Step(Time::fixedDeltaTime);
    }
    int flying = 0;
    for (const auto& obj : bolt->AbilityPool()) flying += obj && obj->activeInHierarchy();
    // A hit costs 1 health, so the health lost over all targets is the number of hits: a target
    // left at 999,950 adds 50. A float holds whole numbers of this size exactly, so no hit is
    // rounded away.
    double hits = 0.0;
    for (int j = 0; j < kTargets; ++j)
        hits += kHealth - GameObject::Find("Target" + std::to_string(j))
                              ->GetComponent<QORToolkit::QOR_StateManager>()
                              ->currentHealth();
    state.counters["in_flight"] = flying;
    state.counters["hits"] = hits;
    // An item is one projectile moved through one step, so the printed rate compares across
    // different projectile counts.
    state.SetItemsProcessed(state.iterations() * kProjectiles);
}
BENCHMARK(BM_ProjectilesInFlightThroughTargets)->Unit(benchmark::kMillisecond);

}  // namespace
