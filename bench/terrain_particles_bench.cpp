// Rays onto a 513 x 513 terrain through the engine, beside the raw height field's own ray; and
// a physics step of 10,000 colliding particles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace {

using nlohmann::json;

// Compares a ray cast through the engine with the same ray given straight to Bullet, and times an
// engine step with many colliding particles. Hills and Rays use no random numbers, so both ray
// benchmarks get the same ground and the same lines, and their hitShare counters can be set side
// by side. Scenes and shapes are built before the timed loops; one iteration is one ray, or one
// step for the particles.
constexpr int kSide = 513;
constexpr float kExtent = 1024.0f;  // metres a side: 2 m cells

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-terrain";
    std::filesystem::create_directories(path);
    return path;
}

// Rolling hills up to 40 m.
std::vector<float> Hills() {
    std::vector<float> heights;
    heights.reserve(kSide * kSide);
    // x runs fastest, so the height at x, z has index z * 513 + x, the row order Bullet reads. The
    // waves add at most 12 + 8 either way around 20, which keeps heights within 0 to 40.
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x)
            heights.push_back(20.0f + 12.0f * std::sin(x * 0.05f) * std::cos(z * 0.043f) +
                              8.0f * std::sin(x * 0.31f + z * 0.17f));
    return heights;
}

// Slanted rays from 100 m up, 1,024 of them over the whole terrain.
std::vector<std::pair<engine::Vector3, engine::Vector3>> Rays() {
    std::vector<std::pair<engine::Vector3, engine::Vector3>> rays;
    for (int i = 0; i < 1024; ++i) {
        // Starts are wrapped to 984 m and shifted by 20, so they stay between 20 and 1004: ray 3
        // gives 1191 - 984 + 20 = 227. The slant carries a ray up to 30 m further in x on its way
        // down, so one near the far edge can leave the terrain and miss.
        const float x = std::fmod(i * 397.0f, kExtent - 40.0f) + 20.0f;
        const float z = std::fmod(i * 911.0f, kExtent - 40.0f) + 20.0f;
        rays.push_back({{x, 100.0f, z}, glm::normalize(engine::Vector3(0.3f, -1.0f, 0.2f))});
    }
    return rays;
}

void BM_TerrainRay(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    const json scene = {{"name", "TerrainBench"},
                        {"objects", json::array({{{"name", "Ground"},
                                                  {"components", json::array({{{"type", "Terrain"}},
                                                                              {{"type", "TerrainCollider"},
                                                                               {"heightmapResolution", kSide},
                                                                               {"size", {kExtent, 1, kExtent}},
                                                                               {"heights", Hills()}}})}}})}};
    if (const auto loaded = engine.LoadSceneFromJson(scene, "scenes/TerrainBench.json"); !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    engine.Step();
    const auto rays = Rays();
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        // The mask wraps the index only because there are 1,024 rays, a power of two; the two
        // numbers must change together.
        const auto& [origin, direction] = rays[i++ & 1023];
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(origin, direction, hit, 500.0f);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TerrainRay);

// The same grid and rays straight into Bullet's height field, in its own frame.
void BM_RawHeightFieldRay(benchmark::State& state) {
    const std::vector<float> heights = Hills();
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    // The shape keeps a pointer to the heights, not a copy, so the vector has to outlive it. The 1
    // makes y the up axis.
    btHeightfieldTerrainShape shape(kSide, kSide, heights.data(), *low, *high, 1, false);
    // 513 samples span 512 cells, so a cell is 1024 / 512 = 2 m.
    const float cell = kExtent / (kSide - 1);
    shape.setLocalScaling(btVector3(cell, 1.0f, cell));
    // Stores the height range of each block of cells, which lets a ray skip blocks it cannot
    // touch; changed heights would need it built again.
    shape.buildAccelerator();
    // Bullet puts the shape's origin at the middle of its bounds, so rays are shifted by this: a
    // start at x 20 becomes -492.
    const btVector3 centre(kExtent / 2, (*low + *high) / 2, kExtent / 2);
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3&, btScalar fraction, int, int) override {
            best = std::min(best, fraction);
            // The returned fraction becomes the new limit, so triangles farther along the ray are
            // no longer reported.
            return fraction;
        }
        // Hits have fractions from 0 to 1, so 2 stands for no hit.
        btScalar best = 2.0f;
    };
    const auto rays = Rays();
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[i++ & 1023];
        const btVector3 from = btVector3(origin.x, origin.y, origin.z) - centre;
        const btVector3 to = from + btVector3(direction.x, direction.y, direction.z) * 500.0f;
        Nearest hit(from, to);
        shape.performRaycast(&hit, from, to);
        hits += hit.best <= 1.0f;
        benchmark::DoNotOptimize(hit.best);
    }
    state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RawHeightFieldRay);

// 10,000 particles drifting through a field of 400 boxes, each cast against the world on every
// physics step (slow enough that none ends while measured).
void BM_CollidingParticlesStep(benchmark::State& state) {
    engine::Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 1});
    json objects = json::array();
    for (int i = 0; i < 400; ++i)
        objects.push_back({{"name", "Box" + std::to_string(i)},
                           {"transform", {{"position", {(i % 20) * 10.0f - 95.0f, 0, (i / 20) * 10.0f + 20.0f}}}},
                           {"components", json::array({{{"type", "BoxCollider"}, {"size", {2, 2, 2}}}})}});
    // At 0.5 m/s a particle moves 1 cm in a 0.02 s step, and a life of 1,000 s lasts 50,000 steps.
    objects.push_back(
        {{"name", "Jet"},
         {"components", json::array({{{"type", "ParticleSystem"},
                                      {"startSpeed", 0.5},
                                      {"startLifetime", 1000},
                                      {"gravityModifier", 0},
                                      {"spreadAngle", 60},
                                      {"emission", {{"burstCount", 10000}}},
                                      {"collision", {{"enabled", true}, {"sendCollisionMessages", true}}}}})}});
    if (const auto loaded =
            engine.LoadSceneFromJson({{"name", "ParticleBench"}, {"objects", objects}}, "scenes/ParticleBench.json");
        !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    engine.Step(0.02f);
    const auto* jet = engine::GameObject::Find("Jet")->GetComponent<engine::ParticleSystem>();
    for (auto _ : state) engine.Step(0.02f);
    // Read after the loop, so a value below 10,000 shows that the timing covers fewer particles
    // than intended.
    state.counters["particles"] = jet->particleCount();
}
BENCHMARK(BM_CollidingParticlesStep)->Unit(benchmark::kMillisecond);

}  // namespace
