/*
 * Keeps coroutines in a table of reusable slots and resumes each when its wait is over. Start puts
 * a routine in a slot and runs it to its first wait; Suspend files its id under that kind of wait,
 * and the Run methods take due ids out and pass them to Resume. A stopped routine may leave its id
 * behind in those lists, where Find rejects it by generation. SetClock has to come before a
 * frame's Run calls, because frame_ and frameSeq_ decide what is due.
 */
#include "engine/schedule/routine_scheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/fault.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {

std::string HostName(ObjectId host) {
    auto* behaviour = static_cast<Behaviour*>(ObjectTable::Find(host));
    if (!behaviour || !behaviour->gameObject()) return "routine";
    return fmt::format("routine on '{}'", behaviour->gameObject()->name);
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& record : records_) {
        if (!record.handle) continue;
        // The handle is emptied before the frame is destroyed, so a lookup of this id from a
        // destructor in the frame finds nothing.
        std::exchange(record.handle, {}).destroy();
        ++record.generation;
    }
    live_ = 0;
}

RoutineScheduler::Record* RoutineScheduler::Find(RoutineId id) {
    if (id.index == 0 || id.index >= records_.size()) return nullptr;
    Record& record = records_[id.index];
    // Start and Release both raise the generation. The first routine in a slot gets 1, its release
    // makes that 2 and the next start 3, so an old id with generation 1 no longer matches.
    return record.generation == id.generation && record.handle ? &record : nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::Find(RoutineId id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::Finished(RoutineId id) const { return Find(id) == nullptr; }

void RoutineScheduler::SetClock(std::uint64_t frame, double time, double realtime) {
    // Taken only when the frame number changes. If four timed waits exist by then, frameSeq_ is 4,
    // and a wait pushed during the frame gets 5 and is held for a later one.
    if (frame != frame_) frameSeq_ = seq_;
    frame_ = frame;
    time_ = time;
    realtime_now_ = realtime;
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour& host) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Record& record = records_[index];
    record.handle = handle;
    record.host = host.id();
    record.running = false;
    record.stopRequested = false;
    record.waiters.clear();
    record.started = ++startSeq_;
    // The index that push_back gives the id below; Unlist relies on it.
    record.hostSlot = static_cast<std::uint32_t>(host.routines_.size());
    const RoutineId id{index, ++record.generation};
    handle.promise().scheduler = this;
    handle.promise().self = id;
    host.routines_.push_back(id);
    ++live_;
    // Runs the body up to its first wait. That can start more routines and grow records_, so
    // `record` must not be used after this call, and the routine may already have ended when the
    // id is returned.
    Resume(id);
    return Coroutine(id);
}

Coroutine RoutineScheduler::Start(Routine routine, ObjectId host) {
    auto* behaviour = static_cast<Behaviour*>(ObjectTable::Find(host));
    if (!behaviour) return {};
    return Start(std::move(routine), *behaviour);
}

Coroutine RoutineScheduler::StartNested(Routine routine, RoutineId parent) {
    const Record* record = Find(parent);
    if (!record) return {};
    return Start(std::move(routine), record->host);
}

void RoutineScheduler::Resume(RoutineId id) {
    Record* record = Find(id);
    if (!record) return;
    const DispatchScope scope;
    record->running = true;
    const Routine::Handle handle = record->handle;
    handle.resume();
    record = &records_[id.index];  // nested starts may have grown the table
    record->running = false;
    // A fault ends the routine just as a normal return does, so both go on to the release below.
    if (handle.promise().error) {
        ReportFault(HostName(record->host), handle.promise().error);
    } else if (!handle.done()) {
        if (record->stopRequested) Release(id);
        return;
    }
    // Taken out before Release frees the slot: a resumed waiter may start a new routine there, and
    // Start clears the slot's waiters.
    std::vector<RoutineId> waiters = std::move(record->waiters);
    Release(id);
    for (RoutineId waiter : waiters) Resume(waiter);
}

void RoutineScheduler::Release(RoutineId id) {
    Record& record = records_[id.index];
    const Routine::Handle handle = std::exchange(record.handle, {});
    ++record.generation;
    free_.push_back(id.index);
    --live_;
    Unlist(record, id);
    // Comes last because destructors in the frame may call back into the scheduler. By now the id
    // is stale, the host's list is up to date and `record` is no longer needed.
    handle.destroy();
}

// The host's last entry takes the released slot.
void RoutineScheduler::Unlist(const Record& record, RoutineId id) {
    auto* host = static_cast<Behaviour*>(ObjectTable::Find(record.host));
    if (!host) return;
    auto& list = host->routines_;
    const std::uint32_t slot = record.hostSlot;
    if (slot >= list.size() || !(list[slot] == id)) return;
    // With a list of a, b, c, d and slot 1 released, d moves into slot 1 and its record's hostSlot
    // changes from 3 to 1 before the list shrinks.
    list[slot] = list.back();
    records_[list[slot].index].hostSlot = slot;
    list.pop_back();
}

void RoutineScheduler::Stop(RoutineId id) {
    Record* record = Find(id);
    if (!record) return;
    // The frame of a routine that is executing cannot be destroyed under it, so only a mark is
    // set; Resume does the release once control comes back.
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    Release(id);
}

void RoutineScheduler::StopAll(Behaviour& host) {
    // Works on a copy because Release edits the host's list. The sort is needed because Unlist
    // moves entries out of start order.
    std::vector<RoutineId> routines = host.routines_;
    std::sort(routines.begin(), routines.end(),
              [this](RoutineId a, RoutineId b) { return records_[a.index].started < records_[b.index].started; });
    for (RoutineId id : routines) Stop(id);
}

void RoutineScheduler::Suspend(RoutineId id, Routine::Awaiter& wait) {
    using Kind = Routine::WaitKind;
    switch (wait.kind) {
        case Kind::NextFrame:
            nextFrame_.push_back({id, frame_});
            return;
        case Kind::Seconds:
            if (wait.seconds <= 0.0) return nextFrame_.push_back({id, frame_});
            scaled_.push({time_ + wait.seconds, ++seq_, id});
            return;
        case Kind::Realtime:
            if (wait.seconds <= 0.0) return nextFrame_.push_back({id, frame_});
            realtime_.push({realtime_now_ + wait.seconds, ++seq_, id});
            return;
        case Kind::FixedUpdate:
            fixed_.push_back(id);
            return;
        case Kind::EndOfFrame:
            endOfFrame_.push_back(id);
            return;
        case Kind::Until:
        case Kind::While:
            conditional_.push_back({id, std::move(wait.predicate), wait.kind == Kind::Until, frame_});
            return;
        case Kind::Routine:
            // The waiter is parked on the other routine's record and resumed by the Resume call
            // that sees it end. If that routine is already gone, the waiter goes on next frame.
            if (Record* other = Find(wait.other)) {
                other->waiters.push_back(id);
                return;
            }
            nextFrame_.push_back({id, frame_});
            return;
    }
}

void RoutineScheduler::RunFrameWaits() {
    std::vector<Frame> due;
    // Swapped out first, so that waits added by resumed routines go to a new list and do not
    // disturb this loop.
    due.swap(nextFrame_);
    for (const Frame& entry : due) {
        // A wait filed in frame 7 is kept while frame_ is 7 and resumed once it is 8.
        if (entry.frame < frame_) {
            Resume(entry.id);
        } else {
            nextFrame_.push_back(entry);
        }
    }
    DrainTimed(scaled_, time_);
    DrainTimed(realtime_, realtime_now_);
    std::vector<Conditional> pending;
    pending.swap(conditional_);
    for (auto& entry : pending) {
        if (!Find(entry.id)) continue;
        bool met = false;
        // The predicate is not called in the frame that filed it. Comparing with `until` serves
        // both kinds: WaitUntil is met when the predicate gives true, the While kind when it gives
        // false. If the guarded call fails, the routine is ended.
        if (entry.frame < frame_ &&
            !RunGuarded(HostName(Find(entry.id)->host), [&] { met = entry.predicate() == entry.until; })) {
            Release(entry.id);
            continue;
        }
        if (met) {
            Resume(entry.id);
        } else {
            conditional_.push_back(std::move(entry));
        }
    }
}

void RoutineScheduler::DrainTimed(TimedQueue& queue, double now) {
    while (!queue.empty() && queue.top().due <= now && queue.top().seq <= frameSeq_) {
        const RoutineId id = queue.top().id;
        // Popped before the resume, since the routine may push its next wait onto this same queue.
        queue.pop();
        Resume(id);
    }
}

void RoutineScheduler::RunFixedWaits() {
    std::vector<RoutineId> due;
    // A routine that waits for another fixed step lands in the emptied list and stays there until
    // the next call.
    due.swap(fixed_);
    for (RoutineId id : due) Resume(id);
}

void RoutineScheduler::RunEndOfFrameWaits() {
    std::vector<RoutineId> due;
    due.swap(endOfFrame_);
    for (RoutineId id : due) Resume(id);
}

}  // namespace engine
