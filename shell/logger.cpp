/*
 * Appends stamped event lines to a text file that is opened and closed for each line. The switch,
 * the clock and the failure flag live in a module of the current engine, not in globals. A log
 * call tests the switch first, builds the line from the clock, type and message, then writes it,
 * and the first failure goes to the engine's error log.
 */
#include "shell/logger.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/core/type_registry.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/engine_module.h"

namespace UM_Logger {

namespace {

// The logger's state for one run.
class LoggerState : public engine::EngineModule {
public:
    static LoggerState& Current() { return engine::Engine::Current().Module<LoggerState>(); }

    bool isActivated = true;
    bool failureReported = false;
    Logger::Clock clock;
};

std::tm DeviceTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::tm Now() {
    const LoggerState& state = LoggerState::Current();
    return state.clock ? state.clock() : DeviceTime();
}

void ReportOnce(const std::string& path) {
    LoggerState& state = LoggerState::Current();
    if (state.failureReported) return;
    state.failureReported = true;
    engine::Debug::LogError(fmt::format("UM_Logger: cannot write {}: {}", path, std::strerror(errno)));
}

}  // namespace

bool Logger::IsActivated() { return LoggerState::Current().isActivated; }
void Logger::SetActivated(bool on) { LoggerState::Current().isActivated = on; }
void Logger::SetClock(Clock clock) { LoggerState::Current().clock = std::move(clock); }

std::string Logger::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / fileName).string();
}

void Logger::CreateFileIfAbsent() {
    const std::string path = FilePath();
    std::error_code ignored;
    // With an error_code, exists returns false instead of throwing, so a path that cannot be
    // examined goes on to the open below, which can report it.
    if (std::filesystem::exists(path, ignored)) return;
    std::ofstream file(path, std::ios::app);
    if (!file) ReportOnce(path);
}

std::string Logger::TypeText(const std::type_info& type) {
    const std::string name = engine::DemangledTypeName(type);
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // For "Foo::Bar" the match comes at i = 3: one '.' is added and the extra ++i steps over
        // the second colon, giving "Foo.Bar".
        if (name.compare(i, 2, "::") == 0) {
            text += '.';
            ++i;
            continue;
        }
        text += name[i];
    }
    return text;
}

std::string Logger::Line(const std::tm& when, const std::string& typeText, const std::string& message) {
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &when);
    return fmt::format("[{}]{} - {}\n", std::string_view(stamp, length), typeText, message);
}

void Logger::LogLine(const std::string& typeText, const std::string& message) {
    if (!IsActivated()) return;
    const std::string line = Line(Now(), typeText, message);
    const std::string path = FilePath();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line;
    // Flushing before the test brings a failed write to light as well as a failed open.
    file.flush();
    if (!file) ReportOnce(path);
}

}  // namespace UM_Logger
