/*
 * Draws a rope as a line of points that shoots from the hand to a target and flies back. Throw and
 * Release only set flags and the target; LateUpdate reads them each frame and picks DrawThrown,
 * DrawReleased or Clear. The spring's value scales a sine wave laid over the straight line, so the
 * wobble fades as the spring settles. An empty line renderer marks a new throw, and Clear restores
 * that state.
 */
#include "movement/tq_spring_rope.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "movement/tq_time.h"

namespace com::quillon::games {

using engine::Mathf;
using engine::Vec;
using engine::Vector3;

template <class F> void tqSpringRope::Fields(F& f) {
    f("ropeWidth", ropeWidth);
    f("quality", quality);
    f("damper", damper);
    f("strength", strength);
    f("velocity", velocity);
    f("waveCount", waveCount);
    f("waveHeight", waveHeight);
    f("ropeSpeed", ropeSpeed);
    f("affectCurve", affectCurve);
    f("lineRenderer", lineRenderer);
    // Quality 1 gives two points; 0 would give one and make DrawThrown divide 0 by 0.
    if constexpr (std::is_same_v<F, engine::FieldReader>)
        if (quality < 1) f.Fail("quality", "must be 1 or more");
}

ENGINE_COMPONENT(tqSpringRope);

namespace {

// The axis `local` of the look rotation from `from` toward `to`; upright when they meet.
Vector3 LookAxis(const Vector3& from, const Vector3& to, const Vector3& local) {
    const Vector3 direction = to - from;
    // Points less than 0.00001 apart give no direction to normalize.
    if (Vec::SqrMagnitude(direction) < 1e-10f) return local;
    return engine::Quat::Rotate(engine::Quat::LookRotation(Vec::Normalize(direction)), local);
}

}  // namespace

void tqSpringRope::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer) {
        lineRenderer->useWorldSpace = true;
        lineRenderer->startWidth = ropeWidth;
        lineRenderer->endWidth = ropeWidth;
    }
    spring = tqSpring{};
    spring.SetTarget(0.0f);
}

void tqSpringRope::Throw(const Vector3& target) {
    if (!throwTransform) {
        engine::Debug::LogError("[EPH-GrapplingRope]throwTransform must be set");
        return;
    }
    targetPosition = target;
    isOnAction = true;
    if (Vec::SqrMagnitude(target) >= 1e-10f) releaseImmediately = true;
}

void tqSpringRope::Release(bool immediate) {
    isOnAction = false;
    releaseImmediately = immediate;
    targetPosition = Vector3(0.0f);
}

void tqSpringRope::LateUpdate() {
    if (!throwTransform || !lineRenderer) return;
    const Vector3 hand = throwTransform->position();
    const float dt = tqTime::deltaTime();
    if (isOnAction) {
        DrawThrown(hand, dt);
    } else if (releaseImmediately) {
        Clear(hand);
    } else {
        DrawReleased(hand, dt);
    }
}

void tqSpringRope::DrawThrown(const Vector3& hand, float dt) {
    // No points drawn means a new throw: only then is the spring kicked and the point count fixed,
    // so a throw while the rope is still drawn changes the target without a fresh wobble.
    if (lineRenderer->positionCount() == 0) {
        spring.SetVelocity(velocity);
        currentGrapplePosition = hand;
        points_.resize(static_cast<std::size_t>(quality) + 1);
        releaseQuality = quality;
    }
    spring.SetStrength(strength);
    spring.SetDamper(damper);
    spring.Update(dt);
    const Vector3 up = LookAxis(hand, targetPosition, Vec::up());
    // At ropeSpeed 5 and a 0.02 s frame the end covers a tenth of the distance left; the clamp
    // keeps a long frame from overshooting.
    currentGrapplePosition = Vec::Lerp(currentGrapplePosition, targetPosition, Mathf::Clamp01(dt * ropeSpeed));
    const float segments = static_cast<float>(points_.size() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float t = static_cast<float>(i) / segments;
        // The sine is 0 at t = 0, which holds the first point on the hand; waveCount 3 gives three
        // half waves.
        const float wave = waveHeight * std::sin(t * waveCount * Mathf::PI) * spring.Value() * affectCurve.Evaluate(t);
        points_[i] = Vec::LerpUnclamped(hand, currentGrapplePosition, t) + up * wave;
    }
    lineRenderer->SetPositions(points_);
}

void tqSpringRope::DrawReleased(const Vector3& hand, float dt) {
    spring.Update(dt);
    currentGrapplePosition = Vec::Lerp(currentGrapplePosition, hand, Mathf::Clamp01(dt * ropeSpeed * 2.0f));
    // Back once within a hundredth of the hand.
    if (Vec::SqrMagnitude(currentGrapplePosition - hand) <= 0.0001f) {
        // The line keeps its last points until the next LateUpdate calls Clear.
        releaseImmediately = true;
        return;
    }
    const Vector3 right = LookAxis(hand, currentGrapplePosition, Vec::right());
    const int count = releaseQuality + 1;
    points_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // releaseQuality stays 0 until a throw has been drawn, so the division is guarded.
        const float t = releaseQuality > 0 ? static_cast<float>(i) / static_cast<float>(releaseQuality) : 0.0f;
        const float wave = waveHeight * std::sin(t * 2.0f * Mathf::PI) * spring.Value() * affectCurve.Evaluate(t);
        points_[static_cast<std::size_t>(i)] = Vec::LerpUnclamped(hand, currentGrapplePosition, t) + right * wave;
    }
    lineRenderer->SetPositions(points_);
}

void tqSpringRope::Clear(const Vector3& hand) {
    currentGrapplePosition = hand;
    spring.Reset();
    // Clear runs on each idle frame, so the renderer is touched only while it still has points.
    if (lineRenderer->positionCount() > 0) lineRenderer->SetPositionCount(0);
}

}  // namespace com::quillon::games
