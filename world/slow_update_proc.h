#pragma once
#include <functional>

namespace world {

// A slow timer advanced by its owner on each physics step: it calls back as soon as it is
// due and then once per period, where the period may be changed by the callback itself.
class SlowUpdateProc {
public:
    SlowUpdateProc() = default;
    SlowUpdateProc(std::function<void()> callback, float updateTime)
        : slowUpdate(std::move(callback)), updateTime(updateTime) {}

    std::function<void()> slowUpdate;
    float updateTime = 0.0f;
    float updateCurrentTime = 0.0f;  // time left before the next call

    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float time) { updateTime = time; }
    // The time since the previous call, read by the callback.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    void ProceedOnFixedUpdate();
};

}  // namespace world
