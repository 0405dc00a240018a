/*
 * Owns the tween records and advances them once a frame. Add appends a record whose callbacks the
 * caller then fills in; AfterUpdate advances the unfinished records and erases the finished ones.
 * Ending a tween early only sets its `finished` flag, which lookups and counts skip, so callbacks
 * may cancel tweens while the list is being walked.
 */
#include "platform/tweens/tween_runner.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace platform {

namespace {

// Absorbs float rounding of summed frame times, so a tween ends on the frame it is due.
constexpr double kSlack = 1e-6;

}  // namespace

TweenRunner& TweenRunner::Current() { return engine::Engine::Current().Module<TweenRunner>(); }

TweenRecord& TweenRunner::Add(engine::ObjectId target, engine::ObjectId owner, float duration,
                              TweenProperty property) {
    auto tween = std::make_unique<TweenRecord>();
    tween->property = property;
    // Ids start at 1, so a default Tween handle, with id 0, matches no record.
    tween->id = ++nextId_;
    tween->target = target;
    tween->owner = owner;
    tween->duration = duration;
    tween->createdFrame = engine::Engine::Current().frame();
    // Records are held by pointer, so the returned reference stays valid when the vector grows.
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

TweenRecord* TweenRunner::Find(std::uint64_t id) {
    for (const auto& tween : tweens_)
        if (tween->id == id && !tween->finished) return tween.get();
    return nullptr;
}

void TweenRunner::Cancel(std::uint64_t id) {
    if (TweenRecord* tween = Find(id)) tween->finished = true;
}

int TweenRunner::CancelTarget(engine::ObjectId target) {
    int cancelled = 0;
    for (const auto& tween : tweens_) {
        if (tween->finished || (tween->target != target && tween->owner != target)) continue;
        tween->finished = true;
        ++cancelled;
    }
    return cancelled;
}

bool TweenRunner::IsTweening(engine::ObjectId target) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) {
        return !tween->finished && (tween->target == target || tween->owner == target);
    });
}

std::size_t TweenRunner::count() const {
    return static_cast<std::size_t>(std::ranges::count_if(tweens_, [](const auto& tween) { return !tween->finished; }));
}

void TweenRunner::AfterUpdate() {
    // Tweens made by a callback here start next frame.
    const std::size_t running = tweens_.size();
    // Goes by index, since a callback may add a tween and reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < running; ++i)
        if (!tweens_[i]->finished) Advance(*tweens_[i]);
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished; });
}

void TweenRunner::Replace(const TweenRecord& starting) {
    if (starting.property == TweenProperty::None) return;
    // The starting tween is already marked started, hence the test against itself. Tweens still in
    // their delay are left alone and do their own replacing when they start.
    for (const auto& running : tweens_)
        if (running.get() != &starting && running->started && running->target == starting.target &&
            running->property == starting.property)
            running->finished = true;
}

void TweenRunner::Advance(TweenRecord& tween) {
    if (!engine::ObjectTable::Find(tween.target)) {
        tween.finished = true;
        return;
    }
    // A tween made during this frame's Update has seen none of this frame's time pass.
    if (tween.createdFrame != engine::Engine::Current().frame())
        tween.elapsed += tween.unscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (!tween.started) {
        // Time past the delay is kept: with a delay of 0.5 and 0.51 elapsed, the first step
        // already has 0.01 seconds of progress.
        if (tween.elapsed + kSlack < tween.delay) return;
        tween.started = true;
        Replace(tween);
        if (tween.begin) engine::RunGuarded("a tween's start", tween.begin);
    }
    const double active = tween.elapsed - tween.delay;
    // A duration of zero or less is done on its first step, which also keeps the division below
    // from seeing zero. The last step uses exactly 1, so the end value is set without rounding.
    const bool done = tween.duration <= 0.0f || active + kSlack >= tween.duration;
    const float progress = done ? 1.0f : EaseValue(tween.ease, static_cast<float>(active / tween.duration));
    // The start callback has run since the first check and may have destroyed the target.
    if (!engine::ObjectTable::Find(tween.target)) {
        tween.finished = true;
        return;
    }
    engine::RunGuarded("a tween's update", [&] { tween.apply(progress); });
    if (!done) return;
    // Marked before the callback runs, so inside it the tween already counts as ended.
    tween.finished = true;
    if (tween.complete) engine::RunGuarded("a tween's completion", tween.complete);
}

}  // namespace platform
