/*
 * Implements the vector helpers on top of glm. Operations needed for both two and three dimensions
 * are written once as templates in the unnamed namespace, and the public overloads forward to
 * them. Slerp and RotateTowards share another path: they split each vector into length and unit
 * direction, turn the direction through TurnDirection and blend the length separately. Inputs too
 * short to have a direction are caught before any division. Nothing is kept between calls;
 * SmoothDamp's velocity lives with the caller.
 */
#include "engine/math/vec.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Vectors of this length or shorter count as having no direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Compared with the product of two lengths, not with one length, hence far smaller than the limit
// above.
constexpr float kAngleEpsilon = 1e-15f;

// Any unit vector perpendicular to a unit vector.
Vector3 Perpendicular(const Vector3& unit) {
    // The helper axis must not be close to parallel with the input, or the cross product shrinks
    // to zero and cannot be normalized. For (0, 0, 1) the X axis is used and the result is (0, 1,
    // 0).
    const Vector3 other = std::fabs(unit.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return glm::normalize(glm::cross(unit, other));
}

Vector3 RotateAbout(const Vector3& v, const Vector3& unitAxis, float radians) {
    return glm::angleAxis(radians, unitAxis) * v;
}

// Turns unit vector `from` towards unit vector `to` by `radians`, which may pass the
// angle between them.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float radians) {
    const Vector3 cross = glm::cross(from, to);
    // Parallel and opposite vectors have a cross product near zero and so give no axis. Any
    // perpendicular one will do then, which lets a half turn between opposite directions still go
    // through unit vectors.
    const Vector3 axis = glm::dot(cross, cross) > 1e-12f ? glm::normalize(cross) : Perpendicular(from);
    return RotateAbout(from, axis, radians);
}

template <class V> V NormalizeOrZero(const V& v) {
    const float magnitude = glm::length(v);
    return magnitude > kNormalizeEpsilon ? v / magnitude : V(0.0f);
}

// A negative delta moves away from the target. Its square is positive, so the sign is tested
// before the squares are compared; otherwise a backward step could jump to the target. The
// zero-distance test also keeps the division below from dividing by zero.
template <class V> V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = glm::dot(toTarget, toTarget);
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V> V ClampMagnitudeImpl(const V& v, float maxLength) {
    if (glm::dot(v, v) <= maxLength * maxLength) return v;
    return NormalizeOrZero(v) * maxLength;
}

template <class V> float AngleImpl(const V& from, const V& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kAngleEpsilon) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Follows the target like a critically damped spring, using the velocity left by the previous
// call. A zero, negative or NaN time step returns before the velocity is touched.
template <class V>
V SmoothDampImpl(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A paused frame must not move anything.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. With smoothTime 0.2 and a step of 1/60, omega is
    // 10, x is 0.1667 and decay is 0.8467, against an exact 0.8465.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    V change = current - target;
    // Speed is limited by capping how far behind the target the spring may think it is. An
    // infinite maxSpeed makes the cap infinite, so the comparison below leaves the change alone.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = glm::dot(change, change);
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    // The spring aims at this nearer point when the change was capped; the real target is kept in
    // originalTarget for the overshoot test.
    target = current - change;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from the start.
    // Landing on the target and clearing the velocity prevents swinging back on the next call.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V(0.0f);
    }
    return output;
}

}  // namespace

float Vec::Magnitude(const Vector2& v) { return glm::length(v); }
float Vec::Magnitude(const Vector3& v) { return glm::length(v); }
float Vec::SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float Vec::SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector2 Vec::Normalize(const Vector2& v) { return NormalizeOrZero(v); }
Vector3 Vec::Normalize(const Vector3& v) { return NormalizeOrZero(v); }
float Vec::Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
float Vec::Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Vec::Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Vec::Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Vec::Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector2 Vec::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vec::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vec::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 Vec::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vec::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // Without a direction at one end there is no angle to turn through, so the blend is linear.
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    const float angle = std::acos(Mathf::Clamp(glm::dot(directionA, directionB), -1.0f, 1.0f));
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Halfway from forward to three times right is a 45 degree turn at length 2, about (1.414, 0,
    // 1.414).
    return TurnDirection(directionA, directionB, angle * t) * length;
}

Vector2 Vec::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Vec::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Vec::RotateTowards(const Vector3& current, const Vector3& target, float maxDegreesDelta,
                           float maxMagnitudeDelta) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    // With no direction to turn, only the distance limit applies.
    if (currentLength <= kNormalizeEpsilon || targetLength <= kNormalizeEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float angle = std::acos(Mathf::Clamp(glm::dot(from, to), -1.0f, 1.0f));
    // A negative step turns away, but never past the opposite direction.
    const float step = Mathf::Clamp(maxDegreesDelta * Mathf::Deg2Rad, angle - Mathf::PI, angle);
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    return TurnDirection(from, to, step) * length;
}

Vector2 Vec::ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
Vector3 Vec::ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

// The normal may have any length, because the division by its squared length cancels it.
// Projecting (2, 3, 4) on (0, 2, 0) gives 6 / 4 = 1.5 times the normal, (0, 3, 0).
Vector3 Vec::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero();
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 Vec::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector2 Vec::Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

// Correct only for a unit normal, as nothing divides by its length. For (1, -1, 0) and up, the dot
// product is -1 and twice up is added, giving (1, 1, 0).
Vector3 Vec::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float Vec::Angle(const Vector2& from, const Vector2& to) { return AngleImpl(from, to); }
float Vec::Angle(const Vector3& from, const Vector3& to) { return AngleImpl(from, to); }

float Vec::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float Vec::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector2 Vec::Scale(const Vector2& a, const Vector2& b) { return a * b; }
Vector3 Vec::Scale(const Vector3& a, const Vector3& b) { return a * b; }
Vector2 Vec::Min(const Vector2& a, const Vector2& b) { return glm::min(a, b); }
Vector3 Vec::Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
Vector2 Vec::Max(const Vector2& a, const Vector2& b) { return glm::max(a, b); }
Vector3 Vec::Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }
// The limit is 1e-5 squared, which avoids a square root.
bool Vec::Equals(const Vector2& a, const Vector2& b) { return SqrMagnitude(a - b) < 1e-10f; }
bool Vec::Equals(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }

Vector2 Vec::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vec::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
