// Combat effects: 1,000 entities with 5 repeating effects each, and the copy a hit makes of
// one effect for its target.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using QORToolkit::Effect;
using QORToolkit::EffectList;
using QORToolkit::QOR_StateManager;

// Measures what running effects cost a frame, what the watcher costs alone, and what one copy of
// an effect costs, whole and in its two halves. Crowd does the set-up for every benchmark here: it
// loads the scene, gathers the state managers and, if asked, gives each of them the same list of
// buffs. Effects and entities meet through the stat name Strength, which has to be the same in
// Scene and in Buff.
constexpr int kEntities = 1000;
// Also the range of effect IDs, 0 to 4; the crowd with effects holds 5,000 in all.
constexpr int kEffectsEach = 5;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-effects";
    std::filesystem::create_directories(path);
    return path;
}

nlohmann::json Scene() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kEntities; ++i)
        objects.push_back(
            {{"name", "Fighter" + std::to_string(i)},
             {"components",
              {{{"type", "QOR_StateManager"}, {"EntityStatList", {{{"statName", "Strength"}, {"statValue", 10}}}}}}}});
    return {{"name", "Crowd"}, {"objects", objects}};
}

// A buff as an ability would author it: it repeats every second and stays until dispelled.
std::shared_ptr<Effect> Buff(int Id) {
    auto effect = std::make_shared<Effect>();
    Json::FromJsonOverwrite(nlohmann::json::parse(R"({"effectName": "AdjustStatValue", "potency": 1,
        "miscellaneousProperty": "Strength", "effectDuration": -1, "repeatEffect": true, "repeatDuration": 100000,
        "repeatInterval": 1, "hitStopsMovement": false, "addToEffectText": false, "addToEffectLog": false,
        "removeEffectAddToEffectText": false, "removeEffectAddToEffectLog": false, "playEffect": false,
        "effectIgnoreTag": ["Ally"], "effectRequiredTag": ["Enemy"],
        "potencyStatModifications": [{"statSource": 1, "percentageValue": 10, "statName": "Strength"}]})"),
                            *effect);
    // Set after the overwrite, so each buff made from the same text gets an ID of its own.
    effect->effectID = Id;
    return effect;
}

// The fighters are borrowed pointers into the engine's objects, so they are good for as long as
// this struct lives.
struct Crowd {
    Engine engine{{DataFolder(), DataFolder(), 0}};
    std::vector<QOR_StateManager*> fighters;

    // The order matters: the managers are gathered after the load and a first step, and the
    // effects go to the managers gathered.
    explicit Crowd(bool WithEffects) {
        engine.LoadSceneFromJson(Scene(), "scenes/Crowd.json");
        engine.Step();
        // Passes over empty slots and objects without a state manager.
        for (const auto& object : engine.objects())
            if (object)
                if (auto* fighter = object->GetComponent<QOR_StateManager>()) fighters.push_back(fighter);
        if (!WithEffects) return;
        EffectList effects;
        for (int id = 0; id < kEffectsEach; ++id) effects.push_back(Buff(id));
        for (QOR_StateManager* fighter : fighters)
            fighter->meEntity()->AddEffectsToEntity("Blessing", effects, nullptr, QORToolkit::AbilityType::Projectile,
                                                    false, nullptr, fighter->gameObject(), Vector3(0.0f), false, 0.0f,
                                                    nullptr, "", false, false, false, 0.0f, 0.0f, 0.0f, nullptr);
        // Lets the effects become active before ActiveEffects is asked for their number.
        for (int frame = 0; frame < 10; ++frame) engine.Step();
    }

    // Effects sit in groups, one entry for each group, so the sizes are summed instead of the
    // entries counted.
    int ActiveEffects() const {
        int count = 0;
        for (QOR_StateManager* fighter : fighters)
            for (const auto& entry : fighter->ActiveEffects) count += static_cast<int>(entry.effects.size());
        return count;
    }
};

// A whole frame of the crowd, so the repeat passes (one a second per effect) and the
// watcher are both in; the crowd without effects gives the rest of the frame.
void BM_FrameOfEntitiesWithActiveEffects(benchmark::State& state) {
    Crowd crowd(state.range(0) != 0);
    // Both cases are checked: 5,000 with effects and none without. Otherwise the difference
    // between the two runs would not be the cost of the effects.
    if (crowd.ActiveEffects() != (state.range(0) ? kEntities * kEffectsEach : 0)) state.SkipWithError("not all active");
    for (auto _ : state) crowd.engine.Step();
    state.SetItemsProcessed(state.iterations() * kEntities);
}
// Process time takes in the processor time of all threads, not just the one that runs the loop.
BENCHMARK(BM_FrameOfEntitiesWithActiveEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ActiveEffectsWatcherOverTheCrowd(benchmark::State& state) {
    Crowd crowd(true);
    // Calls the watcher directly with no engine step between passes, so nothing else of a frame is
    // in the time. One pass covers 5,000 effects, and the throughput is per effect.
    for (auto _ : state)
        for (QOR_StateManager* fighter : crowd.fighters) fighter->ActiveEffectsWatcher();
    state.SetItemsProcessed(state.iterations() * kEntities * kEffectsEach);
}
BENCHMARK(BM_ActiveEffectsWatcherOverTheCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_EffectIntakeCopy(benchmark::State& state) {
    // The loop does not touch the crowd; it keeps a loaded engine alive round the copies.
    Crowd crowd(false);
    const std::shared_ptr<Effect> authored = Buff(1);
    for (auto _ : state) {
        // The time includes the allocation of the shared object and its release at the end of the
        // pass.
        auto copy = std::make_shared<Effect>(Json::Copy(*authored));
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_EffectIntakeCopy)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The two halves of that copy.
void BM_EffectToJson(benchmark::State& state) {
    Crowd crowd(false);
    const std::shared_ptr<Effect> authored = Buff(1);
    for (auto _ : state) benchmark::DoNotOptimize(Json::ToJson(*authored));
}
BENCHMARK(BM_EffectToJson)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_EffectFromJson(benchmark::State& state) {
    Crowd crowd(false);
    // Written to JSON once before the loop, so the passes time the reading alone.
    const nlohmann::json data = Json::ToJson(*Buff(1));
    for (auto _ : state) {
        // A new effect each pass, so building and destroying one is part of the figure.
        Effect copy;
        Json::FromJsonOverwrite(data, copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_EffectFromJson)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
