/*
 * Turns each message into one escaped line and hands it to every listener or, when there are none,
 * prints warnings and worse to stderr and holds a bounded number of them. Attaching the program
 * log first replays the held lines, then subscribes. The two lists are function-local statics,
 * built on first use, so a call made during static initialisation finds them ready.
 */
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

namespace {

// Where char is signed, bytes from 0x80 up are negative; without the cast they would compare below
// 0x20 and be escaped as controls.
bool Control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The code point of a UTF-8 sequence that can turn or break a line in a viewer: the C1
// controls, the line and paragraph separators and the bidirectional marks, embeddings,
// overrides and isolates. Zero when the text at `at` starts with none.
char32_t LineTurner(std::string_view text, std::size_t at, std::size_t& length) {
    // Reading past the end yields 0, which no test below accepts as a following byte, so a
    // sequence cut off at the end of the text is not matched.
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    if (byte(0) == 0xc2 && byte(1) >= 0x80 && byte(1) <= 0x9f) {
        length = 2;
        return byte(1);
    }
    if (byte(0) == 0xd8 && byte(1) == 0x9c) {
        length = 2;
        return 0x061c;
    }
    if (byte(0) != 0xe2 || (byte(1) != 0x80 && byte(1) != 0x81) || byte(2) < 0x80 || byte(2) > 0xbf) return 0;
    // For example e2 80 ae gives 0x2000 + 0 + 0x2e = 0x202e, and e2 81 a6 gives 0x2000 + 0x40 +
    // 0x26 = 0x2066.
    const char32_t point = 0x2000 + ((byte(1) & 0x3f) << 6) + (byte(2) & 0x3f);
    const bool turns = point == 0x200e || point == 0x200f || (point >= 0x2028 && point <= 0x202e) ||
                       (point >= 0x2066 && point <= 0x2069);
    length = 3;
    return turns ? point : 0;
}

}  // namespace

std::string OneLine(std::string_view text) {
    // Text with no control and none of the lead bytes LineTurner matches is returned unchanged. A
    // lead byte added there must be added here too, or this shortcut will skip it.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return Control(c) || static_cast<unsigned char>(c) == 0xc2 || static_cast<unsigned char>(c) == 0xd8 ||
               static_cast<unsigned char>(c) == 0xe2;
    });
    if (plain) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::size_t length = 0;
        if (const char32_t point = LineTurner(text, i, length)) {
            out += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
            // The loop's own ++i covers one byte, so a three-byte sequence adds 2 here.
            i += length - 1;
        } else if (!Control(c)) {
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
    // Tested before anything else, so while the switch is off a warning is neither printed to
    // stderr nor held.
    if (!enabled_) return;
    const std::string text = OneLine(message);
    if (Listeners().empty()) {
        if (type == LogType::Log) return;
        std::fprintf(stderr, "%s: %s\n", LogTypeName(type), text.c_str());
        // Once 64 lines are held, later ones still reach stderr but are not kept, so the earliest
        // survive.
        if (HeldLines().size() < kMostHeld) HeldLines().push_back({type, text});
        return;
    }
    // A listener may unsubscribe while being told; work on a copy.
    const auto listeners = Listeners();
    for (const auto& entry : listeners) entry.listener(type, text);
}

std::uint64_t Debug::AddListener(Listener listener) {
    static std::uint64_t next = 0;
    // Tokens count up from 1 and are not reused after a removal.
    Listeners().push_back({++next, std::move(listener)});
    return next;
}

std::uint64_t Debug::AttachProgramLog(Listener listener) {
    // The held list is emptied before the replay, so a line logged by the listener meanwhile
    // cannot disturb this loop, and a second attach does not hear the old lines again.
    for (const Held& line : std::exchange(HeldLines(), {})) listener(line.type, line.text);
    return AddListener(std::move(listener));
}

void Debug::RemoveListener(std::uint64_t token) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [token](const Entry& e) { return e.token == token; });
}

}  // namespace engine
