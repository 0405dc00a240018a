#pragma once
#include <cstdint>
#include <functional>

#include "platform/tweens/ease.h"

namespace platform {

// A handle to a running tween, to set it up right after making it:
//   Tweens::Scale(*model, {1, 1, 1}, 2.0f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Set-up calls on a tween that has ended do nothing.
class Tween {
public:
    explicit Tween(std::uint64_t id = 0) : id_(id) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs on real time, unaffected by the time scale.
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    void Cancel();
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
};

}  // namespace platform
