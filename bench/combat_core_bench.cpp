// Combat core: entity-cache look-ups and range searches among 2,000 entities.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Utilities;

// Times two queries on a crowd laid out as a grid: finding the entity behind a hit box, and
// finding the entities near a point. The searches are measured twice, once with the frame count
// standing still and once with it raised before each search, so the two figures show what the
// first search of a frame adds.
constexpr int kEntities = 2000;
// 2,000 entities fill 44 rows of 45 and leave 20 in the last, so the crowd spans 0 to 220 both
// ways.
constexpr int kRow = 45;
constexpr float kSpacing = 5.0f;

std::filesystem::path EmptyFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench";
    std::filesystem::create_directories(path);
    return path;
}

// Characters on a grid 5 apart, each with a state manager and a hit box child. The range
// search goes by the characters' own positions.
nlohmann::json EntityScene() {
    nlohmann::json objects = nlohmann::json::array();
    // Entity 100 is in column 10 of row 2, at x = 50, z = 10.
    for (int i = 0; i < kEntities; ++i) {
        const float x = static_cast<float>(i % kRow) * kSpacing;
        const float z = static_cast<float>(i / kRow) * kSpacing;
        objects.push_back(
            {{"name", "Enemy" + std::to_string(i)},
             {"transform", {{"position", {x, 0, z}}}},
             {"components", nlohmann::json::array({{{"type", "QOR_StateManager"}}})},
             {"children",
              nlohmann::json::array(
                  {{{"name", "HitBox"}, {"components", nlohmann::json::array({{{"type", "SphereCollider"}}})}}})}});
    }
    return {{"name", "Crowd"}, {"objects", objects}};
}

// The pointers are borrowed from the engine and hold as long as it keeps the objects.
std::vector<GameObject*> HitBoxes(Engine& engine) {
    std::vector<GameObject*> boxes;
    // A slot in the engine's list can be empty, hence the test before the name is read.
    for (const auto& object : engine.objects())
        if (object && object->name == "HitBox") boxes.push_back(object.get());
    return boxes;
}

void BM_EntityCacheLookUp(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    engine.LoadSceneFromJson(EntityScene(), "scenes/Crowd.json");
    // The boxes carry just a collider while the state manager sits on the parent, so each look-up
    // starts from a child of the entity.
    const std::vector<GameObject*> boxes = HitBoxes(engine);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QOR_Utilities::GetStaticQOREntity(boxes[next]));
        // 37 shares no factor with 2,000, so the walk visits each box once before it repeats, and
        // not in the order of the list.
        next = (next + 37) % boxes.size();
    }
    // The inverted rate turns look-ups a second into seconds a look-up: a million in 0.1 s gives
    // 100 ns.
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EntityCacheLookUp);

// Points spread over the crowd, 20 away from its edges.
std::vector<Vector3> SearchCentres() {
    // The extent is 225. The 8 by 8 centres run from 20 to 205 in x and from 20 to 165 in z; a
    // search of radius 20 thus ends at z = 185, clear of the part-filled last row at 220.
    const float extent = static_cast<float>(kRow) * kSpacing;
    std::vector<Vector3> centres;
    for (int i = 0; i < 64; ++i)
        centres.emplace_back(20.0f + static_cast<float>(i % 8) * (extent - 40.0f) / 7.0f, 0.0f,
                             20.0f + static_cast<float>(i / 8) * (extent - 80.0f) / 7.0f);
    return centres;
}

// Radius 20: about 50 entities fall in each sphere.
void BM_RangeSearchRadius20(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    engine.LoadSceneFromJson(EntityScene(), "scenes/Crowd.json");
    engine.Step();
    const std::vector<Vector3> centres = SearchCentres();
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        // A circle of radius 20 covers about 1,257 square units, and each entity has 25 to itself,
        // which gives the 50 or so.
        const auto entities = QOR_Utilities::GetAllQOREntitiesInRange(centres[next], 20.0f, true);
        found += entities.size();
        next = (next + 1) % centres.size();
    }
    state.counters["per_search"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The average over all passes; a value far from 50 tells that the layout or the search has
    // changed.
    state.counters["entities_found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RangeSearchRadius20);

// The first search of a frame reads every entity's transform again.
void BM_RangeSearchFirstOfFrame(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    engine.LoadSceneFromJson(EntityScene(), "scenes/Crowd.json");
    engine.Step();
    const std::vector<Vector3> centres = SearchCentres();
    std::size_t next = 0;
    for (auto _ : state) {
        // Raised by hand in place of a step, so each search counts as the first of a new frame
        // while the rest of a frame's work stays out of the time.
        ++Time::frameCount;
        benchmark::DoNotOptimize(QOR_Utilities::GetAllQOREntitiesInRange(centres[next], 20.0f, true));
        next = (next + 1) % centres.size();
    }
    state.counters["per_search"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RangeSearchFirstOfFrame);

}  // namespace
