#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/debug.h"

namespace engine {

// Game events worth a line in the program's trace (analytics events, taps, ...).
struct Trace {
    static Event<const std::string&>& events() {
        static Event<const std::string&> channel;
        return channel;
    }
    // Escaped as log lines are, so text from data can neither split a line nor forge one.
    static void Emit(const std::string& text) { events().Invoke(OneLine(text)); }
};

}  // namespace engine
