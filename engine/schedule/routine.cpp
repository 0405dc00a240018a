/*
 * Turns each thing a routine can `co_await` into an Awaiter that names the kind of wait and
 * carries its data. An awaiter that is ready lets the routine run straight on; otherwise
 * await_suspend hands it to the scheduler under the routine's id. The promise's `scheduler` and
 * `self` must therefore be set before the body first resumes.
 */
#include "engine/schedule/routine.h"

#include "engine/schedule/routine_scheduler.h"

namespace engine {

using Promise = Routine::promise_type;
using Kind = Routine::WaitKind;

void Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> handle) {
    scheduler->Suspend(handle.promise().self, *this);
}

Routine::Awaiter Promise::await_transform(NextFrame) { return {scheduler, Kind::NextFrame}; }

Routine::Awaiter Promise::await_transform(WaitForSeconds wait) {
    return {scheduler, Kind::Seconds, static_cast<double>(wait.seconds)};
}

Routine::Awaiter Promise::await_transform(WaitForSecondsRealtime wait) {
    return {scheduler, Kind::Realtime, static_cast<double>(wait.seconds)};
}

Routine::Awaiter Promise::await_transform(WaitForFixedUpdate) { return {scheduler, Kind::FixedUpdate}; }

Routine::Awaiter Promise::await_transform(WaitForEndOfFrame) { return {scheduler, Kind::EndOfFrame}; }

// Both condition waits test at once: a condition already met does not cost a frame.
Routine::Awaiter Promise::await_transform(WaitUntil wait) {
    Awaiter awaiter{scheduler, Kind::Until};
    // Test before the move below, which leaves `wait.predicate` unspecified.
    awaiter.ready = wait.predicate();
    awaiter.predicate = std::move(wait.predicate);
    return awaiter;
}

Routine::Awaiter Promise::await_transform(WaitWhile wait) {
    Awaiter awaiter{scheduler, Kind::While};
    // The predicate is stored as given, not negated, so the kind alone tells this wait from
    // WaitUntil.
    awaiter.ready = !wait.predicate();
    awaiter.predicate = std::move(wait.predicate);
    return awaiter;
}

Routine::Awaiter Promise::await_transform(Coroutine other) {
    Awaiter awaiter{scheduler, Kind::Routine};
    awaiter.other = other.id();
    // Waiting on a routine that has already finished does not suspend.
    awaiter.ready = scheduler->Finished(other.id());
    return awaiter;
}

Routine::Awaiter Promise::await_transform(Routine nested) {
    return await_transform(scheduler->StartNested(std::move(nested), self));
}

}  // namespace engine
