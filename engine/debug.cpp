#include "engine/debug.h"

#include <algorithm>

namespace engine {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

std::vector<Debug::Entry>& Debug::Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message) {
    if (!enabled_) return;
    const std::string text(message);
    // A listener may unsubscribe while being told; work on a copy.
    const auto listeners = Listeners();
    for (const auto& entry : listeners) entry.listener(type, text);
}

std::uint64_t Debug::AddListener(Listener listener) {
    static std::uint64_t next = 0;
    Listeners().push_back({++next, std::move(listener)});
    return next;
}

void Debug::RemoveListener(std::uint64_t token) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [token](const Entry& e) { return e.token == token; });
}

}  // namespace engine
