/*
 * Defines the coroutine type behind engine routines, the waits it accepts and the handle that
 * names a started one. Calling a routine function only builds a suspended frame owned by the
 * returned Routine; whoever takes the handle by release() must resume and destroy it. Each
 * `co_await` in the body passes through await_transform, which yields an Awaiter for the
 * scheduler.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/schedule/routine_frames.h"

namespace engine {

class RoutineScheduler;

// Generation 0 means no routine, which is what a default Coroutine holds; see valid().
struct RoutineId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

// Handle of a started routine: for StopCoroutine and for waiting on it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(RoutineId id) : id_(id) {}
    RoutineId id() const { return id_; }
    bool valid() const { return id_.generation != 0; }

private:
    RoutineId id_;
};

// Waits a routine can make. A plain `co_await NextFrame{}` resumes on the next frame.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything with an `isDone` flag, like an async load, can be awaited through a shared handle.
template <class T>
concept Completable = requires(const T& t) {
    { t.isDone } -> std::convertible_to<bool>;
};

// A resumable routine: a C++20 coroutine driven by the engine's scheduler.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Routine };

    // One wait, handed to the scheduler when the routine suspends.
    struct Awaiter {
        RoutineScheduler* scheduler;
        WaitKind kind;
        double seconds = 0.0;
        std::function<bool()> predicate{};
        RoutineId other{};
        // Set when the wait is already over; the routine then goes on without suspending, and the
        // scheduler's Suspend is not called.
        bool ready = false;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<promise_type> handle);
        void await_resume() const {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineId self;
        // Holds what escaped the body. The exception does not reach the resumer by itself, so it
        // has to be read from here before the frame is destroyed.
        std::exception_ptr error;

        // The coroutine's frame is allocated through these two. The delete takes the size because
        // Give must find the same size class that Take used.
        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // The body does not start on creation, which leaves time to fill in `scheduler` and
        // `self`.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The frame outlives the body's end, so `error` can still be read; in return it must be
        // destroyed explicitly.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(Coroutine other);
        Awaiter await_transform(Routine nested);
        template <Completable T> Awaiter await_transform(std::shared_ptr<T> operation) {
            // The lambda's copy of the shared pointer keeps the operation alive for as long as the
            // wait holds the predicate. As with any WaitUntil, an operation already done costs no
            // suspension.
            return await_transform(WaitUntil{[operation] { return static_cast<bool>(operation->isDone); }});
        }
    };

    Routine() = default;
    // Emptying the source leaves one owner, so the frame is destroyed once.
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        // Destroying a suspended frame also ends the locals alive in it, so a routine dropped
        // before its end still cleans up.
        if (handle_) handle_.destroy();
    }

    // From here the caller owns the frame; this object's destructor no longer touches it.
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
