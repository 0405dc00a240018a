/*
 * Chooses between the engine's scaled and unscaled clocks on each read, and changes the engine's
 * global time scale and physics step, which affects everything that runs on them.
 */
#include "movement/tq_time.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/schedule/time.h"

namespace com::quillon::games {

using engine::Time;

bool tqTime::IsUnscaledTime() { return Time::timeScale != 1.0f && useUnscaledTime_; }

float tqTime::deltaTime() { return IsUnscaledTime() ? Time::unscaledDeltaTime : Time::deltaTime; }

// The unscaled side is the plain frame time, without smoothing.
float tqTime::smoothDeltaTime() { return IsUnscaledTime() ? Time::unscaledDeltaTime : Time::smoothDeltaTime; }

float tqTime::fixedDeltaTime() { return IsUnscaledTime() ? Time::fixedUnscaledDeltaTime : Time::fixedDeltaTime; }

void tqTime::fixedDeltaTime(float value) { Time::fixedDeltaTime = value; }

float tqTime::time() { return IsUnscaledTime() ? Time::unscaledTime : Time::time; }

float tqTime::timeScale() { return Time::timeScale; }

void tqTime::timeScale(float value) { Time::timeScale = value; }

void tqTime::SetMotionTimeScale(float t) {
    Time::timeScale = t;
    Time::fixedDeltaTime = fixedDeltaTime() * t;
}

void tqTime::ResetMotionTimeScale() {
    // Must come before the scale is set to 1, as it divides by the old one: in scaled time a step
    // of 0.01 at scale 0.5 becomes 0.02. A scale of 0 skips the division.
    if (Time::timeScale > 0.0f) Time::fixedDeltaTime = fixedDeltaTime() / Time::timeScale;
    Time::timeScale = 1.0f;
}

float tqTime::GetNormalizedTime(const engine::Animator* animator, int layer, int digits) {
    if (!animator) return 0.0f;
    const engine::AnimatorStateInfo info = animator->IsInTransition(layer)
                                               ? animator->GetNextAnimatorStateInfo(layer)
                                               : animator->GetCurrentAnimatorStateInfo(layer);
    const float fraction = std::fmod(info.normalizedTime, 1.0f);
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    // With two digits, 2.34567 gives 0.35. A fraction of 0.996 rounds up to 1, so the result can
    // reach 1.
    return std::round(fraction * scale) / scale;
}

}  // namespace com::quillon::games
