#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

const char* LogTypeName(LogType type);

// The text with control characters escaped (\n, \t, \x01...) and the characters that break or
// turn a line in a viewer (C1 controls, line separators, bidirectional controls: \u202e...), so
// a reason that echoes a name from data stays on one line and reads in order.
std::string OneLine(std::string_view text);

// The debug log: every line goes to each listener in the order they subscribed, with control
// characters escaped. The program prints it, the trace stamps it, and tests capture it.
// Warnings and errors written while no one listens (the store reports while the engine
// starts, before the program attaches) go to stderr and are held for the program's log.
class Debug {
public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    template <class... A> static void LogFormat(fmt::format_string<A...> format, A&&... args) {
        Log(fmt::format(format, std::forward<A>(args)...));
    }

    // The game's log switch: while off, no line reaches any listener. Each engine starts
    // with it on.
    static void SetLogEnabled(bool enabled) { enabled_ = enabled; }
    static bool logEnabled() { return enabled_; }

    static std::uint64_t AddListener(Listener listener);
    // A listener that first hears the held warnings and errors, in order.
    static std::uint64_t AttachProgramLog(Listener listener);
    static void RemoveListener(std::uint64_t token);

private:
    struct Entry {
        std::uint64_t token;
        Listener listener;
    };
    struct Held {
        LogType type;
        std::string text;
    };
    static std::vector<Entry>& Listeners();
    static std::vector<Held>& HeldLines();
    static inline bool enabled_ = true;
};

}  // namespace engine
