// Navigation costs on a city block: baking, the crowd, point sampling and long paths.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"

#include "bullet_clock.h"
#include "city_blocks.h"

namespace {

using namespace engine;

std::filesystem::path EmptyFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench";
    std::filesystem::create_directories(path);
    return path;
}

void AddBox(Engine& engine, const Vector3& position, const Vector3& size) {
    GameObject* object = engine.CreateGameObject("building");
    object->transform()->localPosition = position;
    object->AddComponent<BoxCollider>()->SetSize(size);
}

Vector3 ToVector(const std::array<float, 3>& v) { return Vector3(v[0], v[1], v[2]); }

NavMeshSurface& BuildCity(Engine& engine, int tileSize, float voxelSize = 0.0f) {
    for (const bench::CityBox& box : bench::CityBoxes()) AddBox(engine, ToVector(box.centre), ToVector(box.size));
    auto* surface = engine.CreateGameObject("City")->AddComponent<NavMeshSurface>();
    surface->tileSize = tileSize;
    surface->voxelSize = voxelSize;
    return *surface;
}

Vector3 StreetPoint(std::mt19937& random) { return ToVector(bench::StreetPoint(random)); }

// The whole bake of the city, by voxel width in millimetres (167 is the default, a third of
// the agent radius) and tile side in voxels: at 167 mm, 64, 128 and 256 voxels make 47 x 47,
// 24 x 24 and 12 x 12 tiles.
void BM_NavBakeCity(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    const float voxel = static_cast<float>(state.range(0)) / 1000.0f;
    NavMeshSurface& surface = BuildCity(engine, static_cast<int>(state.range(1)), voxel);
    int tiles = 0;
    for (auto _ : state) {
        const int before = surface.tilesBuilt();
        surface.BuildNavMesh();
        tiles = surface.tilesBuilt() - before;
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_NavBakeCity)
    ->Args({167, 64})
    ->Args({167, 128})
    ->Args({167, 256})
    ->Args({250, 128})
    ->Args({250, 256})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One frame of 200 agents walking the city's streets to street points anywhere in it: the
// whole engine frame, so the crowd update, its path search share and the watch over the
// baked buildings.
void BM_NavCrowdFrame200(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    BuildCity(engine, 256).BuildNavMesh();
    std::mt19937 random(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        GameObject* walker = engine.CreateGameObject("walker");
        walker->transform()->localPosition = StreetPoint(random);
        agents.push_back(walker->AddComponent<NavMeshAgent>());
    }
    engine.Step();
    int placed = 0, sent = 0;
    for (NavMeshAgent* agent : agents) {
        placed += agent->isOnNavMesh() ? 1 : 0;
        sent += agent->SetDestination(StreetPoint(random)) ? 1 : 0;
    }
    state.counters["placed"] = placed;
    state.counters["sent"] = sent;
    for (int warm = 0; warm < 30; ++warm) engine.Step();
    // Bullet's step over the standing buildings is in the frame but not in the raw twin.
    const bench::BulletClock bullet;
    const double stepBefore = bench::BulletClock::StepSeconds();
    bench::BulletClock::Count(true);
    for (auto _ : state) engine.Step();
    bench::BulletClock::Count(false);
    state.counters["bullet_step_us"] = benchmark::Counter((bench::BulletClock::StepSeconds() - stepBefore) * 1e6,
                                                          benchmark::Counter::kAvgIterations);
    int moving = 0, pathsFound = 0;
    for (NavMeshAgent* agent : agents) {
        moving += glm::length(agent->velocity()) > 0.1f ? 1 : 0;
        pathsFound += agent->hasPath() ? 1 : 0;
    }
    state.counters["moving"] = moving;
    state.counters["pathsFound"] = pathsFound;
}
BENCHMARK(BM_NavCrowdFrame200)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_NavSamplePosition(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    BuildCity(engine, 256).BuildNavMesh();
    std::mt19937 random(13);
    std::vector<Vector3> points;
    for (int i = 0; i < 1024; ++i) points.push_back(StreetPoint(random) + Vector3(0.0f, 1.0f, 0.0f));
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        NavMeshHit hit;
        found += NavMesh::SamplePosition(points[next++ % points.size()], hit, 2.0f, NavMesh::AllAreas) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavSamplePosition)->Unit(benchmark::kMicrosecond);

// Paths of about 300 m: along one street (range 0), or corner to corner of a 210 m square
// of the street grid (range 1), where every staircase of streets is about as short and
// the search has to weigh them all.
void BM_NavPath300m(benchmark::State& state) {
    Engine engine({EmptyFolder(), EmptyFolder(), 0});
    BuildCity(engine, 256).BuildNavMesh();
    const auto trips = bench::CityTrips(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    float length = 0.0f;
    NavMeshPath path;
    for (auto _ : state) {
        const auto& trip = trips[next++ % trips.size()];
        NavMesh::CalculatePath(ToVector(trip[0]), ToVector(trip[1]), NavMesh::AllAreas, path);
        length = path.Length();
    }
    state.counters["metres"] = length;
    state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete;
}
BENCHMARK(BM_NavPath300m)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
