// Traffic cost per frame: 100 traffic cars driving their routes and 200 pedestrians
// walking theirs on the navigation mesh, at 60 frames a second with the physics at 50 steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "platform/traffic/pedestrian_ai.h"
#include "platform/traffic/traffic_ai.h"

namespace {

using nlohmann::json;

// City puts five routes in a row and sizes its floor for two rows: the floor spans x from -30 to
// 610 and z from -30 to 190. An eleventh route would start at z = 180 and run off it.
constexpr int kRoutes = 10;
constexpr int kCarsPerRoute = 10;
constexpr int kPedestriansPerRoute = 20;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-traffic";
    std::filesystem::create_directories(path);
    return path;
}

json Waypoint(const std::string& name, float x, float z) {
    return {{"name", name},
            {"transform", {{"position", {x, 0, z}}}},
            {"components", json::array({{{"type", "TrafficWaypoint"}}})}};
}

// A block of 100 by 60 m with cut corners, its north-bound side at x = 0 of its origin.
json Block(int index, float ox, float oz) {
    // Listed in driving order: up the side at x = 0, across at z = 60, down at x = 100 and back at
    // z = 0. Each corner is replaced by two points 8 m short of it, such as (0, 52) and (8, 60).
    const float corners[][2] = {{0, 8},    {0, 30},   {0, 52},  {8, 60}, {50, 60}, {92, 60},
                                {100, 52}, {100, 30}, {100, 8}, {92, 0}, {50, 0},  {8, 0}};
    const std::string routeName = fmt::format("Route{}", index);
    json route = {{"name", routeName}, {"children", json::array()}};
    json refs = json::array();
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        const std::string name = fmt::format("P{}", i);
        route["children"].push_back(Waypoint(name, ox + corners[i][0], oz + corners[i][1]));
        // The reference is a path of names, Route3/P0 for example, so it must be built from the
        // same two names as the objects themselves.
        refs.push_back({{"ref", fmt::format("{}/{}", routeName, name)}});
    }
    route["components"] = json::array({{{"type", "TrafficRoute"}, {"waypoints", refs}}});
    return route;
}

// An open path of 60 m, 6 m outside the block's x = 0 side, where City lays the slab and stands
// the walkers. All three use the same ox - 6 and must move together.
json Sidewalk(int index, float ox, float oz) {
    const std::string name = fmt::format("Walk{}", index);
    return {{"name", name},
            {"components", json::array({{{"type", "TrafficRoute"},
                                         {"loop", false},
                                         {"forPedestrians", true},
                                         {"waypoints", json::array({{{"ref", fmt::format("{}/S", name)}},
                                                                    {{"ref", fmt::format("{}/N", name)}}})}}})},
            {"children", json::array({Waypoint("S", ox - 6, oz), Waypoint("N", ox - 6, oz + 60)})}};
}

// What runs: everything; the cars alone; the pedestrians alone; the cars parked, their
// drivers off, for the share of the physics step.
enum Mode { kAll, kCars, kPedestrians, kParked };

json City(Mode mode) {
    json objects = json::array();
    json slabs = json::array();
    objects.push_back({{"name", "Floor"},
                       {"transform", {{"position", {290, -0.5, 80}}}},
                       {"components", json::array({{{"type", "BoxCollider"}, {"size", {640, 1, 220}}}})}});
    // Parked mode gets its cars here too; BM_TrafficFrame switches their drivers off once the
    // scene is loaded.
    const bool cars = mode != kPedestrians;
    const bool people = mode == kAll || mode == kPedestrians;
    for (int r = 0; r < kRoutes; ++r) {
        // Integer remainder and division give column and row: route 7 is in column 2 and row 1, so
        // its origin is (240, 90). The pitch leaves 20 m between blocks in x and 30 m in z.
        const float ox = static_cast<float>(r % 5) * 120.0f;
        const float oz = static_cast<float>(r / 5) * 90.0f;
        objects.push_back(Block(r, ox, oz));
        objects.push_back(Sidewalk(r, ox, oz));
        // The slab is 0.1 thick and centred at 0.05, so its top is at 0.1, the height at which the
        // walkers are placed.
        slabs.push_back({{"name", fmt::format("Slab{}", r)},
                         {"transform", {{"position", {ox - 6, 0.05, oz + 30}}}},
                         {"components", json::array({{{"type", "BoxCollider"}, {"size", {3, 0.1, 64}}}})}});
        for (int c = 0; cars && c < kCarsPerRoute; ++c) {
            // Ten cars spread round the 314 m lap, each on a straight.
            const float along = static_cast<float>(c) * 31.0f;
            // The distance picks the side of the block: below 40 the first, below 130 the second,
            // below 170 the third, else the last. Car 3 has 93, so it stands at x = ox + 63, z =
            // oz + 60 with yaw 90.
            float x = ox, z = oz + 10, yaw = 0;
            if (along < 40)
                z = oz + 10 + along;
            else if (along < 130) {
                x = ox + 10 + (along - 40);
                z = oz + 60;
                yaw = 90;
            } else if (along < 170) {
                x = ox + 100;
                z = oz + 50 - (along - 130);
                yaw = 180;
            } else {
                // The last side takes the distances 186 to 279. The factor 0.55 squeezes them in:
                // car 9 lands at ox + 30, where the full 109 m would put it at ox - 19, outside
                // the block.
                x = ox + 90 - (along - 170) * 0.55f;
                z = oz;
                yaw = 270;
            }
            objects.push_back({{"template", "TrafficCar"},
                               {"name", fmt::format("Car{}_{}", r, c)},
                               {"transform", {{"position", {x, 0.6, z}}, {"rotation", {0, yaw, 0}}}}});
        }
        // Spaced 3 m apart from oz + 1 to oz + 58, inside the slab, which reaches from oz - 2 to
        // oz + 62.
        for (int p = 0; people && p < kPedestriansPerRoute; ++p)
            objects.push_back(
                {{"name", fmt::format("Walker{}_{}", r, p)},
                 {"transform", {{"position", {ox - 6, 0.1, oz + 1 + p * 3}}}},
                 {"components", json::array({{{"type", "PedestrianController"}}, {{"type", "PedestrianAI"}}})}});
    }
    // The slabs are children of this object because its surface is set to collect from Children;
    // the floor and the blocks stay outside it as objects of their own.
    objects.push_back(
        {{"name", "Sidewalks"},
         {"components",
          json::array(
              {{{"type", "NavMeshSurface"}, {"collectObjects", "Children"}, {"voxelSize", 0.3}, {"tileSize", 64}}})},
         {"children", slabs}});
    return {{"name", "TrafficBench"}, {"objects", objects}};
}

// Loading, the first step and the warm-up all run before the timed loop, and the counters are
// gathered after it, so the reported time covers engine steps alone.
void BM_TrafficFrame(benchmark::State& state) {
    const Mode mode = static_cast<Mode>(state.range(0));
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    if (const auto loaded = engine.LoadSceneFromJson(City(mode), "scenes/TrafficBench.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    engine.Step();
    if (mode == kParked)
        for (platform::TrafficAI* ai : engine::FindObjectsOfType<platform::TrafficAI>()) ai->enabled = false;
    for (int frame = 0; frame < 120; ++frame) engine.Step();  // under way
    for (auto _ : state) engine.Step();
    const auto cars = engine::FindObjectsOfType<platform::TrafficAI>();
    double speed = 0.0;
    int upright = 0;
    for (const platform::TrafficAI* car : cars) {
        speed += car->ForwardSpeed();
        // An up vector with y above 0.9 means a lean of less than about 26 degrees; a count below
        // the number of cars shows that some tipped over.
        upright += car->transform()->up().y > 0.9f ? 1 : 0;
    }
    state.counters["cars"] = static_cast<double>(cars.size());
    state.counters["upright"] = upright;
    // The pedestrian mode has no cars, so the mean is set to 0 there instead of dividing by zero.
    state.counters["meanSpeed"] = cars.empty() ? 0.0 : speed / static_cast<double>(cars.size());
    state.counters["pedestrians"] = static_cast<double>(engine::FindObjectsOfType<platform::PedestrianAI>().size());
}
BENCHMARK(BM_TrafficFrame)
    ->ArgName("mode")
    ->Arg(kAll)
    ->Arg(kCars)
    ->Arg(kPedestrians)
    ->Arg(kParked)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
