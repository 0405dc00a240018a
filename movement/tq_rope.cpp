/*
 * Draws a rope as a line of sampled points that waves while it runs out from the hand to a target.
 * ThrowRope clears the old line and starts the Throwing coroutine, which sizes the point buffer,
 * calls SetPoint once a frame until progress passes 1, and then runs the callback. UpdateRope
 * draws a plain two-point line instead, and RemoveRope stops a throw and empties the line.
 */
#include "movement/tq_rope.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "movement/tq_time.h"

namespace com::quillon::games {

using engine::Mathf;
using engine::Vec;
using engine::Vector3;

template <class F> void tqRope::Fields(F& f) {
    f("ropeResolution", ropeResolution);
    f("waveCountPerUnit", waveCountPerUnit);
    f("wobbleCount", wobbleCount);
    f("animationSpeed", animationSpeed);
    f("waveCurve", waveCurve);
    f("waveSizeMultiplier", waveSizeMultiplier);
    f("lineRenderer", lineRenderer);
    f("throwTransform", throwTransform);
}

ENGINE_COMPONENT(tqRope);

namespace {

float ResolutionFactor(RESOLUTION resolution) {
    switch (resolution) {
        case RESOLUTION::Low: return tqRope::RESOLUTION_LOW;
        case RESOLUTION::High: return tqRope::RESOLUTION_HIGH;
        case RESOLUTION::Ultra: return tqRope::RESOLUTION_ULTRA;
        case RESOLUTION::Normal: break;
    }
    return 1.0f;
}

}  // namespace

void tqRope::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    // SetPoint and UpdateRope work out world positions, so the renderer must not take them as
    // local ones.
    if (lineRenderer) lineRenderer->useWorldSpace = true;
}

void tqRope::ThrowRope(const Vector3& target, std::function<void()> callback) {
    targetPosition = target;
    // Stops a throw still under way, or two coroutines would write the same points; the stopped
    // throw's callback is not called.
    RemoveRope();
    isThrowing_ = true;
    throwing_ = StartCoroutine(Throwing(std::move(callback)));
}

engine::Routine tqRope::Throwing(std::function<void()> callback) {
    const Vector3 hand = throwTransform ? throwTransform->position() : transform()->position();
    const float length = Vec::Distance(hand, targetPosition);
    // With 8 points per unit, a length of 5.1 gives 40 points, which High raises to 60. Under an
    // eighth of a unit the count is 0: nothing is drawn, but the callback still comes.
    const int perLength = static_cast<int>(length * static_cast<float>(RESOLUTION_PER_UNIT));
    currentRopeResolution = static_cast<int>(static_cast<float>(perLength) * ResolutionFactor(ropeResolution));
    points_.assign(static_cast<std::size_t>(currentRopeResolution), hand);
    if (lineRenderer) lineRenderer->SetPositionCount(currentRopeResolution);
    waveCount = length * waveCountPerUnit;
    currentRopePosition = hand;
    float progress = 0.0f;
    while (progress <= 1.0f) {
        progress += tqTime::deltaTime() * animationSpeed;
        SetPoint(progress);
        co_await engine::NextFrame{};
    }
    // The loop's last step overshoots 1. At exactly 1 the wobble's sine is 0, so the rope ends up
    // straight.
    SetPoint(1.0f);
    // Cleared before the callback, so that a callback which throws or removes the rope does not
    // try to stop the coroutine it is running in.
    isThrowing_ = false;
    if (callback) callback();
}

void tqRope::SetPoint(float percent) {
    if (!lineRenderer || points_.empty()) return;
    const Vector3 hand = throwTransform ? throwTransform->position() : transform()->position();
    const Vector3 direction = targetPosition - hand;
    // A target at the hand gives no direction to normalize, so the wave falls back to the world
    // axes.
    const engine::Quaternion look = Vec::SqrMagnitude(direction) < 1e-10f
                                        ? engine::Quat::identity()
                                        : engine::Quat::LookRotation(Vec::Normalize(direction));
    const Vector3 up = engine::Quat::Rotate(look, Vec::up());
    const Vector3 right = engine::Quat::Rotate(look, Vec::right());
    // Moves on from the last position, not from the hand, so the tip runs ahead of percent: two
    // calls with 0.5 cover three quarters of the way.
    currentRopePosition = Vec::Lerp(currentRopePosition, targetPosition, Mathf::Clamp01(percent));
    const float count = static_cast<float>(points_.size());
    const float wobble = std::sin((1.0f - percent) * wobbleCount * Mathf::PI);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float t = static_cast<float>(i) / count;
        const float amplitude = (1.0f - t) * waveSizeMultiplier * wobble;
        const float phase = t * waveCount * Mathf::PI;
        const float curve = waveCurve.Evaluate(t);
        points_[i] = Vec::LerpUnclamped(hand, currentRopePosition, t) + up * (amplitude * std::sin(phase) * curve) +
                     right * (amplitude * std::cos(phase) * curve);
    }
    lineRenderer->SetPositions(points_);
}

void tqRope::UpdateRope(bool draw) {
    if (!lineRenderer) return;
    if (!draw) {
        ClearLine();
        targetPosition = Vector3(0.0f);
        return;
    }
    const Vector3 hand = throwTransform ? throwTransform->position() : transform()->position();
    lineRenderer->SetPositions({hand, targetPosition});
}

void tqRope::RemoveRope() {
    if (isThrowing_) StopCoroutine(throwing_);
    isThrowing_ = false;
    ClearLine();
}

void tqRope::ClearLine() {
    points_.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

}  // namespace com::quillon::games
