#pragma once
#include <cstdint>

namespace engine {

class GameObject;

// Hears one object's activeInHierarchy change the moment it is written, before any callback
// the change brings, and the object's end (its references read null from then on). The tag is
// the watcher's own, given when it began to watch.
class ActivityWatcher {
public:
    virtual void ActivityChanged(GameObject& object, std::uint32_t tag) = 0;
    virtual void Gone(GameObject& object, std::uint32_t tag) = 0;

protected:
    ~ActivityWatcher() = default;
};

}  // namespace engine
