#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace shell {

// Shows the measured frames per second, in real time, at most once per sampling interval
// and only when its two-decimal text changes.
class FPS_Scaler : public engine::Behaviour {
public:
    float _samplingIntervalInSeconds = 0.25f;
    int _countFrames = 0;
    float _lastMeasureAt = 0.0f;
    engine::Ref<engine::Text> _FPSMeasureText;
    int _ticksAccumulator = 0;  // physics steps since the last frame
    std::string _cachedCurrentDisplayStringFps;
    int _cachedCurrentTicks = 0;

    template <class F> void Fields(F& f) {
        f("_samplingIntervalInSeconds", _samplingIntervalInSeconds);
        f("_FPSMeasureText", _FPSMeasureText);
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void UpdateTicks();

private:
    void Show(const std::string& figure);
};

}  // namespace shell
