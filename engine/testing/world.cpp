/*
 * Gives a test a real engine on temporary folders: World owns the engine and its save folder,
 * LogCapture records log lines through a debug listener, and TempDir is a scratch data folder.
 * Scenes go in as inline JSON or by name, time advances in whole frames, and taps go through the
 * event system. World declares its log before its engine, so lines logged while the engine starts
 * or shuts down are recorded too.
 */
#include "engine/testing/world.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

LogCapture::LogCapture()
    : token_(Debug::AddListener([this](LogType type, const std::string& text) {
          lines_.push_back({type, text});
      })) {}

// The listener writes to this object, so it must go before the lines do.
LogCapture::~LogCapture() { Debug::RemoveListener(token_); }

int LogCapture::Count(std::string_view part) const {
    int count = 0;
    for (const Line& line : lines_)
        if (line.text.find(part) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountOf(LogType type) const {
    int count = 0;
    for (const Line& line : lines_)
        if (line.type == type) ++count;
    return count;
}

std::string LogCapture::Dump() const {
    std::string text;
    for (const Line& line : lines_) text += fmt::format("[{}] {}\n", LogTypeName(line.type), line.text);
    return text;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a mutable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::filesystem::path& relative, std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::filesystem::path World::BundledAssets() {
    if (const char* env = std::getenv("GAME_ASSETS")) return env;
    return GAME_SOURCE_DIR "/assets";
}

namespace {

std::filesystem::path MakeSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

World::World(std::filesystem::path assets, int seed)
    : assets_(assets.empty() ? BundledAssets() : std::move(assets)), saveDir_(MakeSaveDir()), seed_(seed) {
    engine_ = std::make_unique<Engine>(Engine::Options{assets_, saveDir_, seed_});
}

World::~World() {
    // The engine goes first, while its save folder still exists.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
}

LoadResult World::LoadSceneJson(std::string_view document, const std::string& file) {
    // Parsing with exceptions off turns bad text into a discarded value, which is then reported in
    // both the log and the result.
    const json parsed = json::parse(document, nullptr, false);
    if (parsed.is_discarded()) {
        const std::string error = fmt::format("{}: malformed JSON", file);
        Debug::LogError(error);
        return LoadResult::Failed(error);
    }
    return engine_->LoadSceneFromJson(parsed, file);
}

LoadResult World::LoadScene(const std::string& name) { return engine_->LoadSceneNow(name); }

std::string World::ActiveSceneName() { return engine_->activeScene().name; }

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
}

void World::StepSeconds(float seconds) {
    pending_ += seconds;
    const double step = engine_->frameStep();
    // A thousandth of a frame of slack absorbs float rounding of the frame step.
    const auto frames = static_cast<long>(pending_ / step + 1e-3);
    for (long i = 0; i < frames; ++i) engine_->Step();
    // With a frame step of 0.02, a call for 0.05 seconds runs 2 frames and leaves 0.01 pending.
    // The remainder can be slightly negative when the slack completed a frame; the next call evens
    // it out.
    pending_ -= static_cast<double>(frames) * step;
}

bool World::Tap(const std::string& path) {
    GameObject* object = Find(path);
    const auto area = object ? RectTransform::ScreenRectOf(*object) : std::nullopt;
    if (!area) return false;
    // The events go to whatever is top-most at that point, so true does not mean that this object
    // got the tap.
    EventSystem::Current().PointerDown(area->center());
    EventSystem::Current().PointerUp(area->center());
    return true;
}

void World::Restart() {
    // Destroys the old engine before the new one is built; assigning alone would have both alive
    // on one save folder for a while.
    engine_.reset();
    engine_ = std::make_unique<Engine>(Engine::Options{assets_, saveDir_, seed_});
    pending_ = 0.0;
}

}  // namespace engine::testing
