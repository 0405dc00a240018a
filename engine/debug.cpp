#include "engine/debug.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

namespace {

constexpr std::size_t kMostHeld = 64;  // a start-up says a few things; more is a flood

}  // namespace

std::string OneLine(std::string_view text) {
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (std::none_of(text.begin(), text.end(), control)) return std::string(text);
    std::string out;
    for (const char c : text) {
        if (!control(c)) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::vector<Debug::Held>& Debug::HeldLines() {
    static std::vector<Held> held;
    return held;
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
    const std::string text = OneLine(message);
    if (Listeners().empty()) {
        if (type == LogType::Log) return;
        std::fprintf(stderr, "%s: %s\n", LogTypeName(type), text.c_str());
        if (HeldLines().size() < kMostHeld) HeldLines().push_back({type, text});
        return;
    }
    // A listener may unsubscribe while being told; work on a copy.
    const auto listeners = Listeners();
    for (const auto& entry : listeners) entry.listener(type, text);
}

std::uint64_t Debug::AddListener(Listener listener) {
    static std::uint64_t next = 0;
    Listeners().push_back({++next, std::move(listener)});
    return next;
}

std::uint64_t Debug::AttachProgramLog(Listener listener) {
    for (const Held& line : std::exchange(HeldLines(), {})) listener(line.type, line.text);
    return AddListener(std::move(listener));
}

void Debug::RemoveListener(std::uint64_t token) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [token](const Entry& e) { return e.token == token; });
}

}  // namespace engine
