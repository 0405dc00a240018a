/*
 * Passes each call on a tween handle to the current runner, which looks the record up by id each
 * time. A handle kept after its tween has ended therefore finds nothing and changes nothing.
 */
#include "platform/tweens/tween.h"

#include "platform/tweens/tween_runner.h"

namespace platform {

Tween& Tween::SetDelay(float seconds) {
    // Progress is counted from the end of the delay, so a delay set after the start would make a
    // running tween jump.
    if (TweenRecord* tween = TweenRunner::Current().Find(id_); tween && !tween->started) tween->delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* tween = TweenRunner::Current().Find(id_)) tween->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenRecord* tween = TweenRunner::Current().Find(id_)) tween->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* tween = TweenRunner::Current().Find(id_)) tween->complete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return TweenRunner::Current().Find(id_) != nullptr; }

void Tween::Cancel() { TweenRunner::Current().Cancel(id_); }

}  // namespace platform
