#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine::testing {

// Every debug-log line written while it lives.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const;
    int CountOf(LogType type) const;
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    std::vector<Line> lines_;
    std::uint64_t token_;
};

// A fresh engine on a temporary data folder, with the log captured, for one test.
class World {
public:
    // `assets` defaults to the bundled assets folder.
    explicit World(std::filesystem::path assets = {}, int seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *engine_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    const std::filesystem::path& assetsDir() const { return assets_; }

    // Loads a scene document given inline; on bad data the result (and the log) says why.
    LoadResult LoadSceneJson(std::string_view document, const std::string& file = "scenes/Test.json");
    LoadResult LoadScene(const std::string& name);
    std::string ActiveSceneName();

    void StepFrames(int frames);
    // Steps whole frames; a remainder carries to the next call, so totals stay exact.
    void StepSeconds(float seconds);

    // Ends this engine and starts another on the same data and save folders, as a
    // restart of the program would.
    void Restart();

    GameObject* Find(const std::string& nameOrPath) { return GameObject::Find(nameOrPath); }

    // Presses and releases the pointer at the screen centre of a shown UI object; false when
    // there is no such object on a screen-space canvas.
    bool Tap(const std::string& path);

    static std::filesystem::path BundledAssets();

private:
    std::filesystem::path assets_;
    std::filesystem::path saveDir_;
    int seed_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
    double pending_ = 0.0;
};

// A scratch folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder, making its parent folders.
    void Write(const std::filesystem::path& relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
