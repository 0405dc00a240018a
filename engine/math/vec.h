/*
 * Declares stateless vector helpers for two and three dimensions, so that callers share one set of
 * axes, angle units and zero-length rules. Interpolating and stepping functions return a new value
 * and leave their inputs alone. SmoothDamp is the exception: it also updates a velocity that the
 * caller must carry from one call to the next.
 */
#pragma once
#include "engine/math/types.h"

namespace engine {

// Vector helpers in the engine's vocabulary. Angles are in degrees; left-handed axes,
// Y up and Z forward.
struct Vec {
    static Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    static float Magnitude(const Vector2& v);
    static float Magnitude(const Vector3& v);
    // Enough for comparing lengths, and it saves the square root.
    static float SqrMagnitude(const Vector2& v);
    static float SqrMagnitude(const Vector3& v);
    // Zero for vectors too short to give a direction.
    static Vector2 Normalize(const Vector2& v);
    static Vector3 Normalize(const Vector3& v);
    static float Distance(const Vector2& a, const Vector2& b);
    static float Distance(const Vector3& a, const Vector3& b);
    static float Dot(const Vector2& a, const Vector2& b);
    static float Dot(const Vector3& a, const Vector3& b);
    // With these axes, forward cross right gives up; swapping the arguments flips the sign.
    static Vector3 Cross(const Vector3& a, const Vector3& b);

    // t is limited to 0 to 1, so the result stays between a and b.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // t may lie outside 0 to 1: from 0 to 10, t = 2 gives 20.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns the direction and blends the length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Returns the target itself once it is within reach; a negative delta moves away from it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turn and length have separate limits, so a delta of 0 for the length changes direction only.
    // A negative angle turns away from the target, stopping at the opposite direction.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxDegreesDelta,
                                 float maxMagnitudeDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

    // onNormal need not be normalized; a near-zero one gives zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // The normal must have length 1, or the result is scaled wrongly.
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned, 0 to 180; 0 when either vector is near zero.
    static float Angle(const Vector2& from, const Vector2& to);
    static float Angle(const Vector3& from, const Vector3& to);
    // Positive counter-clockwise in the plane.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Signed by the axis: forward to right about up is +90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

    // Multiplies component by component.
    static Vector2 Scale(const Vector2& a, const Vector2& b);
    static Vector3 Scale(const Vector3& a, const Vector3& b);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // The engine's == for vectors: closer than 1e-5.
    static bool Equals(const Vector2& a, const Vector2& b);
    static bool Equals(const Vector3& a, const Vector3& b);

    // Keep one currentVelocity per smoothed value, normally starting at zero, and pass it back
    // unchanged. A deltaTime of 0 or less returns current and leaves the velocity as it was.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

}  // namespace engine
