#pragma once
#include <string>

#include "engine/core/event.h"

namespace engine {

// Game events worth a line in the program's trace (analytics events, taps, ...).
struct Trace {
    static Event<const std::string&>& events() {
        static Event<const std::string&> channel;
        return channel;
    }
    static void Emit(const std::string& text) { events().Invoke(text); }
};

}  // namespace engine
