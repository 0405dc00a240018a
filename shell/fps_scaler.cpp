/*
 * Counts one frame per Update and divides by the real time since the last measurement. Start sets
 * the clock, so it has to run before the first Update. A separate counter adds up physics steps
 * until LateUpdate clears it, and UpdateTicks copies it on request.
 */
#include "shell/fps_scaler.h"

#include <fmt/format.h>

#include "engine/schedule/time.h"
#include "engine/ui/text.h"

#include "engine/core/register_type.h"

namespace shell {

using engine::Time;

void FPS_Scaler::Start() { _lastMeasureAt = Time::realtimeSinceStartup; }

void FPS_Scaler::Update() {
    ++_countFrames;
    const float now = Time::realtimeSinceStartup;
    const float elapsed = now - _lastMeasureAt;
    // Exactly the interval is still too short; 12 frames in 0.275 s give 43.64.
    if (elapsed <= _samplingIntervalInSeconds) return;
    Show(fmt::format("{:.2f}", static_cast<float>(_countFrames) / elapsed));
    _countFrames = 0;
    _lastMeasureAt = now;
}

void FPS_Scaler::FixedUpdate() { ++_ticksAccumulator; }

// Late update closes the frame: the next physics steps belong to the next frame.
void FPS_Scaler::LateUpdate() { _ticksAccumulator = 0; }

void FPS_Scaler::UpdateTicks() {
    if (_ticksAccumulator != _cachedCurrentTicks) _cachedCurrentTicks = _ticksAccumulator;
}

void FPS_Scaler::Show(const std::string& figure) {
    if (figure == _cachedCurrentDisplayStringFps) return;
    _cachedCurrentDisplayStringFps = figure;
    if (_FPSMeasureText) _FPSMeasureText->text = figure;
}

ENGINE_COMPONENT(FPS_Scaler);

}  // namespace shell
