#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/schedule/due_queue.h"
#include "engine/schedule/routine.h"

namespace engine {

class Behaviour;

// Owns every running routine and resumes each when its wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    Coroutine Start(Routine routine, Behaviour& host);
    Coroutine Start(Routine routine, ObjectId host);
    // Starts a routine on the host of a running one, for `co_await` of a routine.
    Coroutine StartNested(Routine routine, RoutineId parent);
    void Stop(RoutineId id);
    void StopAll(Behaviour& host);
    bool Finished(RoutineId id) const;
    void Suspend(RoutineId id, Routine::Awaiter& wait);

    // The clock that timed waits measure from; the engine sets it each frame.
    void SetClock(std::uint64_t frame, double time, double realtime);

    // The frame phases that resume routines.
    void RunFrameWaits();
    void RunFixedWaits();
    void RunEndOfFrameWaits();

    std::size_t count() const { return live_; }
    // Ends every routine at once, as the engine does when it shuts down.
    void Clear();

private:
    // One cache line each: a release touches the record of the routine that takes its slot.
    struct alignas(64) Record {
        Routine::Handle handle;
        ObjectId host;
        std::uint64_t started = 0;   // start order, which StopAll keeps
        std::uint32_t hostSlot = 0;  // index in the host's list, so release is O(1)
        std::uint32_t generation = 0;
        bool running = false;
        bool stopRequested = false;
        std::vector<RoutineId> waiters;
    };
    // The wait's order stands in for its frame: one pushed after the frame began has a greater
    // `seq` than `frameSeq_`, which keeps the heap entry small.
    struct Timed {
        double due;
        std::uint64_t seq;
        RoutineId id;
        bool operator>(const Timed& other) const { return due != other.due ? due > other.due : seq > other.seq; }
    };
    struct Frame {
        RoutineId id;
        std::uint64_t frame;
    };
    struct Conditional {
        RoutineId id;
        std::function<bool()> predicate;
        bool until;
        std::uint64_t frame;
    };
    using TimedQueue = DueQueue<Timed>;

    Record* Find(RoutineId id);
    const Record* Find(RoutineId id) const;
    void Resume(RoutineId id);
    void Release(RoutineId id);
    void Unlist(const Record& record, RoutineId id);
    void DrainTimed(TimedQueue& queue, double now);

    std::vector<Record> records_{1};
    std::vector<std::uint32_t> free_;
    std::vector<Frame> nextFrame_;
    TimedQueue scaled_;
    TimedQueue realtime_;
    std::vector<RoutineId> fixed_;
    std::vector<RoutineId> endOfFrame_;
    std::vector<Conditional> conditional_;
    std::uint64_t seq_ = 0;
    std::uint64_t frameSeq_ = 0;  // `seq_` when the current frame began
    std::uint64_t startSeq_ = 0;
    std::uint64_t frame_ = 0;
    double time_ = 0.0;
    double realtime_now_ = 0.0;
    std::size_t live_ = 0;
};

}  // namespace engine
