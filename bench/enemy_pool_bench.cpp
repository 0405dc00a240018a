// Enemies in waves from a pool: the per-frame cost of fifty enemies dying, dissolving and
// going back, and one return to a pool of two hundred.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "gameplay/enemy_death.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_manager_enemy.h"

namespace {

using namespace engine;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-enemies";
    std::filesystem::create_directories(path);
    return path;
}

// A pool of `count` gangsters, a wave system of five waves of ten.
std::string Scene(int count) {
    std::string enemies;
    for (int i = 0; i < count; ++i) {
        if (i) enemies += ",";
        enemies += R"({"name": "G)" + std::to_string(i) + R"(", "active": false, "components": [
            {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100, "disableDelay": 10},
            {"type": "EnemyDeath", "Enemy_Type": "Type1Gangster", "isWaveEnemy": true,
             "state": {"ref": "Pool/G)" + std::to_string(i) + R"("}}]})";
    }
    std::string wave = R"({"Enemies": [)";
    for (int i = 0; i < 10; ++i) wave += std::string(i ? "," : "") + R"({"ref": "Spot"})";
    wave += "]}";
    return R"({"objects": [{"name": "Spot"},
        {"name": "Waves", "components": [{"type": "MyWaveSystem", "Waves": [)" + wave + "," + wave + "," + wave +
           "," + wave + "," + wave + R"(]}]},
        {"name": "Pool", "components": [{"type": "PoolManagerEnemy"}], "children": [)" + enemies + "]}]}";
}

// Fifty enemies out at once, killed a wave at a time while they dissolve; timed: 600 frames.
// Goal: at most 0.5 ms a frame.
void BM_FiftyEnemiesInWaves(benchmark::State& state) {
    constexpr int kFrames = 600;
    double total = 0.0;
    for (auto _ : state) {
        Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
        if (!engine.LoadSceneFromJson(nlohmann::json::parse(Scene(60)), "scenes/Bench.json")) {
            state.SkipWithError("the scene did not load");
            return;
        }
        engine.Step();
        auto* pool = gameplay::PoolManagerEnemy::Instance();
        auto* waves = GameObject::Find("Waves")->GetComponent<gameplay::MyWaveSystem>();
        Transform* spot = GameObject::Find("Spot")->transform();
        std::vector<gameplay::EnemyDeath*> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(pool->GetEnemyFromPool(spot, gameplay::EnemyType::Type1Gangster, waves)
                              ->GetComponent<gameplay::EnemyDeath>());
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % 60 == 0 && frame / 60 < 5)
                for (int i = 0; i < 10; ++i) out[static_cast<std::size_t>(frame / 60 * 10 + i)]->state->currentHealth(0.0f);
            engine.Step();
        }
        total += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    state.counters["ms_per_frame"] = total / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_FiftyEnemiesInWaves)->Unit(benchmark::kMillisecond)->Iterations(3);

// One enemy back into a pool of two hundred. Goal: at most 20 µs.
void BM_ReturnToPoolAmongTwoHundred(benchmark::State& state) {
    Engine engine({std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0});
    if (!engine.LoadSceneFromJson(nlohmann::json::parse(Scene(200)), "scenes/Bench.json")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    engine.Step();
    auto* pool = gameplay::PoolManagerEnemy::Instance();
    Transform* spot = GameObject::Find("Spot")->transform();
    for (auto _ : state) {
        GameObject* enemy = pool->GetEnemyFromPool(spot, gameplay::EnemyType::Type1Gangster, nullptr);
        enemy->SetActive(false);
        pool->ReturnToPool(enemy->transform());
    }
}
BENCHMARK(BM_ReturnToPoolAmongTwoHundred)->Unit(benchmark::kMicrosecond);

}  // namespace
