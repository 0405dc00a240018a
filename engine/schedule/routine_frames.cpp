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

struct KeptFrame {
    KeptFrame* next;
};

constexpr std::size_t kClasses = RoutineFrames::kLargest / RoutineFrames::kGrain;

// One list per thread, so no lock; plain pointers, so frames given back during the program's
// exit still find their list.
thread_local constinit std::array<KeptFrame*, kClasses> kept{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / RoutineFrames::kGrain; }

std::size_t BytesOf(std::size_t sizeClass) { return (sizeClass + 1) * RoutineFrames::kGrain; }

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    KeptFrame* frame = kept[sizeClass];
    if (!frame) return ::operator new(BytesOf(sizeClass));
    // A kept frame is poisoned for the sanitizer build, so a routine reading its ended frame is caught.
    ASAN_UNPOISON_MEMORY_REGION(frame, BytesOf(sizeClass));
    kept[sizeClass] = frame->next;
    return frame;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (size > kLargest) return ::operator delete(frame, size);
    const std::size_t sizeClass = ClassOf(size);
    auto* entry = static_cast<KeptFrame*>(frame);
    entry->next = kept[sizeClass];
    kept[sizeClass] = entry;
    ASAN_POISON_MEMORY_REGION(frame, BytesOf(sizeClass));
}

}  // namespace engine
