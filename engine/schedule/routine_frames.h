#pragma once
#include <cstddef>

namespace engine {

// Memory for routine frames. Routines start and end by the thousand a frame (a damage text
// each), more than the general heap's per-size caches hold, so an ended routine's frame is kept
// for the next routine of its size class; the newest kept frame, still warm, goes out first.
// Frames above the largest class come from the heap. Kept frames are never handed back.
class RoutineFrames {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;

    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
