// The combat save file: 1,000 persistent fighters with state managers, saved and loaded encrypted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "combat/core/save/qor_save_manager.h"
#include "combat/core/qor_state_manager.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using QORToolkit::QOR_SaveManager;

// Times writing and reading back an encrypted save of a thousand fighters. DataFolder writes the
// project settings that hold the key, Scene describes the fighters and the manager that lists them
// by name, and Crowd turns both into a running engine that has stepped one frame. Each benchmark
// builds its Crowd before the timed loop, so the loop holds save or load calls alone.
constexpr int kFighters = 1000;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-save-manager";
    std::filesystem::create_directories(path);
    // The temporary stream closes at the end of this statement, so the settings are complete on
    // disk before the path reaches the engine.
    std::ofstream(path / "project.json") << R"({"scenes": ["Crowd"], "QOR_SaveManager": {
        "key32Char": "Qx7#mR2!vL9@pT4$wK8%zN3&bH6*cF1^", "initializationVector": "4829173650194827"}})";
    return path;
}

nlohmann::json Scene() {
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < kFighters; ++i) {
        const std::string name = "Fighter" + std::to_string(i);
        names.push_back(name);
        // Rows of 40 along x: fighter 41 stands at x 1, z 1, since 41 % 40 and the whole division
        // 41 / 40 both give 1.
        objects.push_back({{"name", name},
                           {"transform", {{"position", {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)}}}},
                           {"components", {{{"type", "QOR_StateManager"}, {"QORTag", {"Enemy"}}}}}});
    }
    objects.push_back(
        {{"name", "SaveManager"}, {"components", {{{"type", "QOR_SaveManager"}, {"persistantEntityNames", names}}}}});
    return {{"name", "Crowd"}, {"objects", objects}};
}

// A fresh engine on the crowd scene, with logging off so the figures are the save's own.
struct Crowd {
    Engine engine{{DataFolder(), DataFolder(), 0}};
    Crowd() {
        Debug::SetLogEnabled(false);
        engine.LoadSceneFromJson(Scene(), "scenes/Crowd.json");
        engine.Step();
    }
    ~Crowd() { Debug::SetLogEnabled(true); }
    QOR_SaveManager& manager() { return *QOR_SaveManager::Manager; }
};

void BM_SaveThousandPersistentObjectsEncrypted(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.manager().SaveGameLocally();
    state.counters["file_kB"] =
        static_cast<double>(std::filesystem::file_size(crowd.manager().SaveFile("Save1"))) / 1024.0;
}
BENCHMARK(BM_SaveThousandPersistentObjectsEncrypted)->Unit(benchmark::kMillisecond);

void BM_LoadThousandPersistentObjectsEncrypted(benchmark::State& state) {
    Crowd crowd;
    // The loads need an existing save, so one is written here, untimed.
    crowd.manager().SaveGameLocally();
    for (auto _ : state) crowd.manager().LoadGameLocally(false);
}
BENCHMARK(BM_LoadThousandPersistentObjectsEncrypted)->Unit(benchmark::kMillisecond);

}  // namespace
