/*
 * Sets up one run and drives it to its end. RunGame checks the data folder, takes the lock on the
 * save folder, builds the engine, attaches the trace, loads the script and the first scene, then
 * alternates feeding input with stepping a frame. A failure on the way returns a code and leaves
 * the reason in `error`. Locals are destroyed in reverse order, so the trace lets go of the engine
 * before the engine ends, and the save folder stays locked until both are gone.
 */
#include "app/game_runner.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/input_script.h"
#include "app/save_folder_lock.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"

namespace app {

using namespace engine;

namespace {

// The callbacks capture `this`, so an object must stay where it was built, and it must go before
// the engine it refers to.
class TraceWriter {
public:
    TraceWriter(Engine& engine, std::ostream& out, bool enabled) : engine_(engine), out_(out) {
        if (!enabled) return;
        logToken_ = Debug::AttachProgramLog([this](LogType type, const std::string& text) {
            Line(fmt::format("{} {}", type == LogType::Log ? "log" : LogTypeName(type), text));
        });
        sceneToken_ = engine.sceneLoaded.Subscribe([this](Scene& scene) { Line("scene " + scene.name + " loaded"); });
        eventToken_ = Trace::events().Subscribe([this](const std::string& text) { Line("event " + text); });
    }
    ~TraceWriter() {
        Debug::RemoveListener(logToken_);
        engine_.sceneLoaded.Unsubscribe(sceneToken_);
        Trace::events().Unsubscribe(eventToken_);
    }

private:
    // Second 1.5 at frame 90 is written as 1.5000 and 90, padded on the left to 10 and 7 columns;
    // the traffic test in game_runner_test.cpp reads the time back from there.
    void Line(const std::string& text) { out_ << fmt::format("{:10.4f} {:7} {}\n", Time::time, engine_.frame(), text); }
    Engine& engine_;
    std::ostream& out_;
    std::uint64_t logToken_ = 0;
    std::uint64_t sceneToken_ = 0;
    std::uint64_t eventToken_ = 0;
};

// The scene to start at: the one asked for, or the data's first; empty with the reason in `error`.
std::string StartScene(const Engine& engine, const std::string& wanted, std::string& error) {
    const auto names = engine.sceneNames();
    if (names.empty()) {
        error = "the data lists no scenes";
        return {};
    }
    if (wanted.empty()) return names.front();
    if (std::find(names.begin(), names.end(), wanted) != names.end()) return wanted;
    error = fmt::format("no scene named '{}' in the data", wanted);
    return {};
}

}  // namespace

std::filesystem::path DefaultSaveDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "hero_city";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/hero_city";
    return std::filesystem::temp_directory_path() / "hero_city";
}

int RunGame(const RunOptions& options, std::ostream& out, std::string& error) {
    std::error_code ignored;
    // Tested before the lock is taken, so a wrong data path leaves the save folder untouched. With
    // the error_code overload a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(options.assets / "scenes", ignored)) {
        error = fmt::format("no scenes folder in '{}'", options.assets.string());
        return kBadArguments;
    }
    SaveFolderLock::Refusal refusal{};
    const std::optional<SaveFolderLock> lock = SaveFolderLock::Take(options.saveDir, error, &refusal);
    if (!lock) return refusal == SaveFolderLock::Refusal::InUse ? kSaveFolderInUse : kSaveFolderUnusable;
    std::unique_ptr<Engine> engine;
    try {
        engine = std::make_unique<Engine>(Engine::Options{options.assets, options.saveDir, options.seed});
    } catch (const std::exception& e) {
        error = e.what();
        return kBadArguments;
    }
    // Attached before the first scene loads, so that load is in the trace too.
    TraceWriter trace(*engine, out, options.trace);
    std::optional<InputScript> script;
    if (!options.script.empty()) {
        try {
            script = InputScript::Load(options.script);
        } catch (const InputScriptError& e) {
            error = e.what();
            return kBadArguments;
        }
    }
    const std::string first = StartScene(*engine, options.scene, error);
    if (first.empty()) return kBadArguments;
    if (const LoadResult loaded = engine->LoadSceneNow(first); !loaded) {
        error = loaded.error();
        return kSceneRefused;
    }
    const float seconds = options.seconds > 0.0f || options.frames > 0 ? options.seconds : kDefaultSeconds;
    // A frame count wins over a duration. Adding 0.5 rounds to the nearest frame: at a step of
    // 0.02 s, 5 s gives 250 even if the division lands just below it.
    const auto frames = options.frames > 0 ? static_cast<std::uint64_t>(options.frames)
                                           : static_cast<std::uint64_t>(seconds / engine->frameStep() + 0.5f);
    while (engine->frame() < frames && !engine->quitRequested()) {
        // The script is given the time at which the coming step ends, so input due within that
        // step is fed before it runs.
        if (script) script->Feed(Time::unscaledTimeAsDouble + engine->frameStep());
        engine->Step();
    }
    // The game keeps its last good screen when a scene is refused during play, as a phone would,
    // but the run did not go as its data meant.
    if (const auto& failure = engine->firstSceneLoadFailure()) {
        error = *failure;
        return kSceneRefused;
    }
    return 0;
}

}  // namespace app
