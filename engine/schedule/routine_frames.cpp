#include "engine/schedule/routine_frames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace engine {

namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargest / RoutineFrames::kGrain;

// One list per thread, so no lock; plain pointers, so frames given back during the program's
// exit still find their list.
thread_local constinit std::array<void*, kClasses> kept{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / RoutineFrames::kGrain; }

std::size_t BytesOf(std::size_t sizeClass) { return (sizeClass + 1) * RoutineFrames::kGrain; }

// A kept frame links to the next in its last word. The sanitizer build poisons the rest, where a
// stale handle reads first, and the leak check still follows the unpoisoned links.
void*& LinkOf(void* frame, std::size_t bytes) {
    return *reinterpret_cast<void**>(static_cast<char*>(frame) + bytes - sizeof(void*));
}

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    const std::size_t bytes = BytesOf(sizeClass);
    void* frame = kept[sizeClass];
    if (!frame) return ::operator new(bytes);
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes - sizeof(void*));
    kept[sizeClass] = LinkOf(frame, bytes);
    return frame;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (size > kLargest) return ::operator delete(frame);
    const std::size_t sizeClass = ClassOf(size);
    const std::size_t bytes = BytesOf(sizeClass);
    LinkOf(frame, bytes) = kept[sizeClass];
    kept[sizeClass] = frame;
    ASAN_POISON_MEMORY_REGION(frame, bytes - sizeof(void*));
}

}  // namespace engine
