// The city's six proximity spawners over two thousand spawn points: one scan pass and one
// despawn pass, once every spawner has placed what its limit allows.
#include <benchmark/benchmark.h>

#include "allocation_count.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "world/proximity_spawners.h"


namespace {

using namespace engine;

// Times the scan and the despawn of six spawners in a city assembled as JSON text. City joins the
// hero, the hub, the spawn points, the pools and the spawners into one scene, whose references go
// by object name. SpawnerPass loads that scene, steps it for 600 frames, then times only the pass
// it is handed, which is all the two benchmarks differ in. The engine is not stepped inside the
// timed loop, so the rest of a frame's work stays out of the figures.
std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-spawners";
    std::filesystem::create_directories(path);
    return path;
}

// Writes a parent with eight inactive children, Cars0 to Cars7 for the name Cars. Both components
// and children go between brackets that are already there, so they must be comma-separated JSON
// objects without brackets of their own; an empty children string gives an empty array.
std::string Pool(const std::string& name, const std::string& components, const std::string& children = "") {
    std::string out = R"({"name": ")" + name + R"(", "children": [)";
    for (int i = 0; i < 8; ++i)
        out += std::string(i ? "," : "") + R"({"name": ")" + name + std::to_string(i) +
               R"(", "active": false, "components": [)" + components + "], \"children\": [" + children + "]}";
    return out + "]}";
}

// 2,000 points on a 4 m grid around the hero; each spawner scans 40 m.
std::string City() {
    std::string points;
    // Forty rows of fifty: point 0 lies at x -100, z -80, point 1025 at the origin and point 1999
    // at x 96, z 76.
    for (int i = 0; i < 2000; ++i)
        points += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                  R"(", "layer": "SpawnPoint", "transform": {"position": [)" + std::to_string((i % 50 - 25) * 4) +
                  ", 0, " + std::to_string((i / 50 - 20) * 4) +
                  R"(]}, "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]})";
    // Ends inside the poolName string: each use below must append the pool's name, the closing
    // quote and the brace.
    const std::string car = R"({"type": "CarEnterExit", "carID": 1}, {"type": "MPooler", "poolName": ")";
    std::string spawners;
    for (const char* kind : {"MPlayerCarSpawner", "MPlayerBikeSpawner", "MPlayerAmbulanceSpawner", "MHeliObjSpawner",
                             "MStuntCarSpawner", "MEneemyObjSpawner"})
        spawners += std::string(spawners.empty() ? "" : ",") + R"({"name": ")" + kind +
                    R"(", "components": [{"type": ")" + kind + R"(", "radius": 40, "ignoreMask": ["SpawnPoint"]}]})";
    return R"({"objects": [{"name": "Hero"},
        {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "Player_Object": {"ref": "Hero"},
            "playerCarPool": {"ref": "Cars"}, "playerBikePool": {"ref": "Bikes"}, "playerAmbulancePool": {"ref": "Ambulances"},
            "playerHeliPool": {"ref": "Helis"}, "stuntObjPool": {"ref": "Stunts"}, "enemyObjPool": {"ref": "Hives"}}]},
        {"name": "Points", "children": [)" +
           points + "]}," + Pool("Cars", car + R"(PlayerCarPool"})") + "," + Pool("Bikes", car + R"(bikePool"})") + "," +
           Pool("Ambulances", car + R"(playerAmbulancePool"})") + "," + Pool("Helis", car + R"(HeliPool"})") + "," +
           Pool("Stunts", R"({"type": "myDStuntStats"}, {"type": "MPooler", "poolName": "playerStuntsPool"})") + "," +
           Pool("Hives", R"({"type": "myDEnemyStats"}, {"type": "MPooler", "poolName": "enemyHivePool"})",
                R"({"name": "Model"}, {"name": "Marker"}, {"name": "Zone", "components": [{"type": "EnemyEnabletoFight"}]})") +
           "," +
           spawners + "]}";
}

template <class Pass> void SpawnerPass(benchmark::State& state, Pass pass) {
    Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
    // Malformed text makes parse throw, so the skip below covers only a scene the engine refuses.
    if (!engine.LoadSceneFromJson(nlohmann::json::parse(City()), "scenes/Bench.json")) {
        state.SkipWithError("the city did not load");
        return;
    }
    for (int frame = 0; frame < 600; ++frame) engine.Step();  // every spawner has placed its share
    std::vector<world::ProximitySpawner*> spawners;
    for (world::ProximitySpawner* spawner : FindObjectsOfType<world::ProximitySpawner>()) spawners.push_back(spawner);
    // One untimed pass first, so that memory a first call may set aside is not counted.
    for (world::ProximitySpawner* spawner : spawners) pass(*spawner);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state)
        for (world::ProximitySpawner* spawner : spawners) pass(*spawner);
    // A pass here is one round over all the spawners, so the figure is not per spawner.
    state.counters["allocations_per_pass"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // The timings stand for six spawners only when this reads 6.
    state.counters["spawners"] = static_cast<double>(spawners.size());
}

// Goal: at most 50 µs for the six scans, with no allocation.
void BM_SixSpawnersScanTwoThousandPoints(benchmark::State& state) {
    SpawnerPass(state, [](world::ProximitySpawner& spawner) { spawner.Scan(); });
}
BENCHMARK(BM_SixSpawnersScanTwoThousandPoints)->Unit(benchmark::kMicrosecond);

// Goal: at most 50 µs for the six despawn passes, with no allocation.
void BM_SixSpawnersDespawnPass(benchmark::State& state) {
    SpawnerPass(state, [](world::ProximitySpawner& spawner) { spawner.Despawn(); });
}
BENCHMARK(BM_SixSpawnersDespawnPass)->Unit(benchmark::kMicrosecond);

}  // namespace
