#pragma once
#include <exception>
#include <string_view>

#include "engine/core/dispatch_scope.h"

namespace engine {

// Logs a fault that ended one step (a callback, a routine step, a named call).
void ReportFault(std::string_view where, std::exception_ptr fault);

// Runs one step; a throw is logged and ends only that step.
template <class F> bool RunGuarded(std::string_view where, F&& step) {
    const DispatchScope scope;
    try {
        step();
        return true;
    } catch (...) {
        ReportFault(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
