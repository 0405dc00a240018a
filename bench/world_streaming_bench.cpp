// Sector streaming: a 40 x 40 grid of 100 m sectors with 20,000 streamed props on respawn
// points of 4 templates, the viewer looping at 30 m/s for 10 game minutes; and the grid's
// sector look-up and the pool's get and return on their own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "world/grid_area_manager.h"
#include "world/pool_manager.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kProps = 20000;
constexpr int kTemplates = 4;
// 40 sectors of 100 m make a side of 4000 m. StreamedCity spreads the props over the same length,
// centred on the origin, so the lattice follows when either constant changes.
constexpr int kLine = 40;
constexpr float kSector = 100.0f;
constexpr float kStep = 0.02f;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-streaming";
    std::filesystem::create_directories(path);
    return path;
}

// Converts to a floating-point count, so parts of a microsecond are kept; callers divide by 1000
// for milliseconds.
double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

json Named(const std::string& name, json components = json::array()) {
    return {{"name", name}, {"components", std::move(components)}};
}

// The props stand on a square lattice over the whole grid, a template for each in turn.
json StreamedCity(int props) {
    // The order of this array matters: BM_StreamingLoopBaseline removes the stash as the last
    // object and the grid as the first component of the object at index 1.
    json objects = json::array(
        {Named("MainCamera"),
         Named("Streaming",
               json::array({{{"type", "GridAreaManager"}, {"SectorSize", kSector}, {"SectorLineCount", kLine}},
                            {{"type", "PoolManager"}}}))});
    // The templates are inactive, so they serve as sources for copies without standing in the
    // scene; BM_PoolGetAndReturn therefore looks one up with FindIncludingInactive.
    json templates = {{"name", "Templates"}, {"active", false}, {"children", json::array()}};
    for (int t = 0; t < kTemplates; ++t)
        templates["children"].push_back(
            Named(fmt::format("Prop{}", t), json::array({{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}})));
    objects.push_back(templates);
    // The side is rounded up so that the square holds every prop. 20,000 props give 142 a side and
    // a spacing of about 28.2 m, with the first prop half a spacing in from the edge at -2000.
    // With no props the loop below does not run and neither figure is used.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(props))));
    const float spacing = kSector * kLine / static_cast<float>(side);
    const float start = -kSector * kLine / 2.0f + spacing / 2.0f;
    json list = {{"name", "Props"}, {"children", json::array()}};
    json refs = json::array();
    for (int i = 0; i < props; ++i) {
        const std::string name = fmt::format("P{}", i);
        json prop =
            Named(name, json::array({{{"type", "ObjectRespawner"},
                                      {"ObjectType", 0},
                                      {"ObjectPrefab", {{"ref", fmt::format("Templates/Prop{}", i % kTemplates)}}}}}));
        // The index fills the lattice row by row: with 142 a side, prop 143 is in column 1 of row
        // 1. It takes template 143 % 4 = 3.
        prop["transform"] = {{"position", {start + spacing * (i % side), 0, start + spacing * (i / side)}}};
        prop["active"] = false;  // shown by the stash as their sectors become active
        list["children"].push_back(prop);
        refs.push_back({{"ref", "Props/" + name}});
    }
    objects.push_back(list);
    objects.push_back(Named("Stash", json::array({{{"type", "EnvironmentStashManager"}, {"ObjectsToManage", refs}}})));
    return {{"name", "StreamingBench"}, {"objects", objects}};
}

// The iteration's own time includes building and loading the scene, so the counters, taken with
// separate clock readings, carry the results for the streaming itself.
void BM_StreamingLoop(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    for (auto _ : state) {
        if (const auto loaded = engine.LoadSceneFromJson(StreamedCity(kProps), "scenes/StreamingBench.json"); !loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        const auto started = Clock::now();
        engine.Step(kStep);  // the stash groups and hides the props
        const double startMs = Micros(Clock::now() - started) / 1000.0;

        // Fetched after loading and the first step, inside the iteration, because each iteration
        // loads the scene anew.
        world::GridAreaManager& grid = *world::GridAreaManager::instance;
        world::PoolManager& pool = *world::PoolManager::instance;
        double worstChange = 0.0;
        double worstLaterChange = 0.0;  // once every pool has its copies
        double streamingUs = 0.0;
        int changes = 0;
        bool later = false;
        // Replaces the grid's periodic update with one that calls the same SectorStatusUpdate
        // between two clock readings. It captures this iteration's locals by reference, so it is
        // valid only while the iteration runs.
        grid.sectorUpdateProc.slowUpdate = [&] {
            // Read before the update, since comparing it afterwards tells whether the viewer
            // crossed into another sector. Calls without a crossing add to the total time but not
            // to the worst cases.
            const int before = grid.viewerSector;
            const auto t0 = Clock::now();
            grid.SectorStatusUpdate();
            const double us = Micros(Clock::now() - t0);
            streamingUs += us;
            if (grid.viewerSector == before) return;
            ++changes;
            worstChange = std::max(worstChange, us);
            if (later) worstLaterChange = std::max(worstLaterChange, us);
        };
        engine::Transform& viewer = *engine::GameObject::Find("MainCamera")->transform();
        // 600 s at 0.02 s are 30,000 steps. At 30 m/s the viewer covers 18,000 m on a circle of
        // about 9,425 m, so it goes round nearly twice and returns to sectors it has left.
        constexpr float kRadius = 1500.0f;
        constexpr int kSteps = static_cast<int>(600.0f / kStep);
        int copiesAtThird = 0;
        const auto loop = Clock::now();
        for (int i = 0; i < kSteps; ++i) {
            // Each step turns the viewer by 30 * 0.02 / 1500 = 0.0004 radians, worked out from the
            // step index so that no rounding error builds up.
            const float angle = 30.0f * kStep * static_cast<float>(i) / kRadius;
            viewer.SetPosition({kRadius * std::cos(angle), 10.0f, kRadius * std::sin(angle)});
            engine.Step(kStep);
            // After a third of the run the copy count is noted and later changes get their own
            // worst case. Equal counts here and at the end mean that the pool's total was the same
            // at both points.
            if (i == kSteps / 3) {
                copiesAtThird = pool.TotalItemsCount;
                later = true;
            }
        }
        const double loopUs = Micros(Clock::now() - loop);
        state.counters["stepMeanUs"] = loopUs / kSteps;
        // Divided by the number of steps, not by the number of updates, so it can be set directly
        // against stepMeanUs.
        state.counters["streamingMeanUs"] = streamingUs / kSteps;
        state.counters["changeWorstMs"] = worstChange / 1000.0;
        state.counters["changeWorstLaterMs"] = worstLaterChange / 1000.0;
        state.counters["changes"] = changes;
        state.counters["stashStartFrameMs"] = startMs;
        state.counters["copiesAtThird"] = copiesAtThird;
        state.counters["copiesAtEnd"] = pool.TotalItemsCount;
        state.counters["inUse"] = pool.ItemInUseCount;
    }
}
BENCHMARK(BM_StreamingLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same loop without streaming, for the engine's own share of a physics step.
void BM_StreamingLoopBaseline(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    json city = StreamedCity(kProps);
    city["objects"].erase(city["objects"].end() - 1);  // no stash
    // Once the grid is gone the PoolManager is left as the object's one component. The viewer is
    // not moved in this run.
    city["objects"][1]["components"].erase(0);         // no grid
    for (auto _ : state) {
        if (const auto loaded = engine.LoadSceneFromJson(city, "scenes/StreamingBench.json"); !loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        engine.Step(kStep);
        constexpr int kSteps = static_cast<int>(600.0f / kStep);
        const auto loop = Clock::now();
        for (int i = 0; i < kSteps; ++i) engine.Step(kStep);
        state.counters["stepMeanUs"] = Micros(Clock::now() - loop) / kSteps;
    }
}
BENCHMARK(BM_StreamingLoopBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GetSector(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    if (const auto loaded = engine.LoadSceneFromJson(StreamedCity(0), "scenes/StreamingBench.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    const world::GridAreaManager& grid = *world::GridAreaManager::instance;
    std::vector<engine::Vector3> points;
    // The remainders shifted by 1999.5 stay from -1999.5 up to 1999.5, inside the 4000 m side.
    // Point 11 has x = 4367 mod 3999 - 1999.5 = -1631.5. The two multipliers scatter the points,
    // so neighbouring look-ups fall in different places.
    for (int i = 0; i < 1024; ++i)
        points.push_back({std::fmod(i * 397.0f, 3999.0f) - 1999.5f, 0.0f, std::fmod(i * 911.0f, 3999.0f) - 1999.5f});
    std::size_t i = 0;
    for (auto _ : state) {
        // There are 1024 points, a power of two, so the mask wraps the index without a division;
        // another count would need another mask.
        const engine::Vector3& p = points[i++ & 1023];
        benchmark::DoNotOptimize(grid.GetSector(p.x, p.y, p.z));
    }
}
BENCHMARK(BM_GetSector);

void BM_PoolGetAndReturn(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    if (const auto loaded = engine.LoadSceneFromJson(StreamedCity(0), "scenes/StreamingBench.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    world::PoolManager& pool = *world::PoolManager::instance;
    engine::GameObject* prop = engine.activeScene().FindIncludingInactive("Prop0");
    // The collider has to go before the first get, so that the copies are taken from a template
    // that already lacks it. Argument 1 keeps it.
    if (state.range(0) == 0) engine::DestroyImmediate(prop->GetComponent<engine::BoxCollider>());
    // One round trip before the timing starts keeps the cost of the first request out of the mean.
    pool.ReturnToPool(pool.GetFromPool(prop));
    for (auto _ : state) pool.ReturnToPool(pool.GetFromPool(prop));
    state.counters["copies"] = pool.TotalItemsCount;
}
BENCHMARK(BM_PoolGetAndReturn)->ArgName("collider")->Arg(0)->Arg(1);

}  // namespace
