#pragma once

namespace engine {

class Engine;

// While one lives, objects destroyed immediately are retired (their references read null at
// once) but their memory is kept until the outermost scope ends, so a dispatch loop whose
// callback destroyed its own target never reads freed memory. Every loop that calls out holds one.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Engine* engine_;
};

}  // namespace engine
