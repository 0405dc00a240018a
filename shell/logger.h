#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <typeinfo>

namespace UM_Logger {

// Appends one time-stamped line per event to "EventLog.txt" in the persistent data folder
// while logging is on:  [MM/dd/yyyy HH:mm:ss]Namespace.Type - message
// A file that cannot be written is reported once per run and never stops the game.
class Logger {
public:
    // Local calendar time of the event.
    using Clock = std::function<std::tm()>;

    static inline const std::string fileName = "EventLog.txt";

    // On by default for every run.
    static bool IsActivated();
    static void SetActivated(bool on);
    // Replaces the device clock for this run; an empty clock restores it.
    static void SetClock(Clock clock);

    template <class T> static void Log(const T& /*type*/, const std::string& message) {
        LogLine(TypeText(typeid(T)), message);
    }

    static std::string FilePath();
    // Makes the file, empty, when it does not exist yet.
    static void CreateFileIfAbsent();

    // The full type name with its namespaces, parts joined by ".".
    static std::string TypeText(const std::type_info& type);
    static std::string Line(const std::tm& when, const std::string& typeText, const std::string& message);

private:
    static void LogLine(const std::string& typeText, const std::string& message);
};

}  // namespace UM_Logger
