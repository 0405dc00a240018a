#pragma once
#include <cstdint>

namespace engine {

// Counts every change that can take a component out of play or bring it back: an object's
// activity in the hierarchy written, a behaviour's enabled flag changed, an object gone. A
// watch over many components can pass over a frame in which the count stood still.
// Engine-wide, as object identity is.
class PlayChanges {
public:
    static std::uint64_t count() { return count_; }
    static void Count() { ++count_; }

private:
    inline static std::uint64_t count_ = 0;
};

}  // namespace engine
