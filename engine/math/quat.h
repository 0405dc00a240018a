#pragma once
#include "engine/math/types.h"

namespace engine {

// Rotation helpers in the engine's vocabulary. Angles are in degrees; Euler angles
// rotate about Z, then X, then Y.
struct Quat {
    static Quaternion identity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees);
    // Each angle in [0, 360).
    static Vector3 EulerAngles(const Quaternion& q);
    // Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    static Vector3 Rotate(const Quaternion& q, const Vector3& v);
    // The engine's == for rotations; q and -q compare unequal, as there.
    static bool Equals(const Quaternion& a, const Quaternion& b);
};

}  // namespace engine
