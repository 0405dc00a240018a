/*
 * Builds, combines and compares rotations held as quaternions, with angles in degrees at the
 * interface. Slerp and RotateTowards share SlerpUnclamped, and LookRotation falls back on
 * FromToRotation when its up vector gives no side direction. A quaternion and its negation are the
 * same rotation, so blending flips one input when needed to take the shorter arc. Vectors too
 * short to give a direction lead to the identity. Constructor arguments run w, x, y, z.
 */
#include "engine/math/quat.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// A dot product above this counts as equal, which is a turn of less than about 0.16 degrees.
constexpr float kEqualDot = 1.0f - 1e-6f;

float WrapDegrees(double degrees) {
    auto wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, so that case becomes 0 and the
    // result stays below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Negated(const Quaternion& q) { return {-q.w, -q.x, -q.y, -q.z}; }

Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    float cosine = glm::dot(a, b);
    if (cosine < 0.0f) {
        b = Negated(b);
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero and the divisions lose accuracy; a
    // normalised straight blend is practically the same there.
    if (cosine > 0.9995f) return Quat::Normalize(a * (1.0f - t) + b * t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    return Quat::Normalize(a * (std::sin((1.0f - t) * angle) / sine) + b * (std::sin(t * angle) / sine));
}

// Any unit vector perpendicular to a unit vector.
Vector3 Perpendicular(const Vector3& unit) {
    // Picks an axis that is clearly not parallel to the input, since a cross product of parallel
    // vectors is zero and cannot be normalised.
    const Vector3 other = std::fabs(unit.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return glm::normalize(glm::cross(unit, other));
}

}  // namespace

Quaternion Quat::Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    // The rightmost factor acts first: a vector is turned about z, then x, then y. EulerAngles
    // relies on this order.
    return qy * qx * qz;
}

Quaternion Quat::Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quat::EulerAngles(const Quaternion& q) {
    // Rows of R = Ry * Rx * Rz, in double so that angles near the poles stay steady.
    const double length = std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    // A zero quaternion has no direction to normalise, so it reads as no rotation.
    if (length == 0.0) return Vector3(0.0f);
    const double w = q.w / length, x = q.x / length, y = q.y / length, z = q.z / length;
    const double r00 = 1 - 2 * (y * y + z * z);
    const double r02 = 2 * (x * z + w * y);
    const double r10 = 2 * (x * y + w * z);
    const double r11 = 1 - 2 * (x * x + z * z);
    const double r12 = 2 * (y * z - w * x);
    const double r20 = 2 * (x * z - w * y);
    const double r22 = 1 - 2 * (x * x + y * y);
    // r10 and r11 are the sine and cosine of roll scaled by cos(pitch), so their length is
    // |cos(pitch)|. Pitch therefore lies between -90 and 90 before wrapping: -30 is returned as
    // 330, and Euler(100, 0, 0) reads back as the equivalent (80, 180, 180).
    const double cosX = std::sqrt(r10 * r10 + r11 * r11);
    const double toDegrees = 180.0 / 3.14159265358979323846;
    const double pitch = std::atan2(-r12, cosX);
    if (cosX > 1e-6) {
        return {WrapDegrees(pitch * toDegrees), WrapDegrees(std::atan2(r02, r22) * toDegrees),
                WrapDegrees(std::atan2(r10, r11) * toDegrees)};
    }
    // Looking straight up or down: yaw and roll share an axis, so roll is zero.
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(std::atan2(-r20, r00) * toDegrees), 0.0f};
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-6f) return identity();
    // The axis may have any length, as glm expects a unit vector and gets one here.
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return identity();
    const Vector3 f = forward / length;
    // up need not be a unit vector or perpendicular to forward: it only fixes the side direction,
    // and the true up is rebuilt from f and r.
    const Vector3 side = glm::cross(up, f);
    const float sideLength = glm::length(side);
    // With up along forward any roll will do: take the shortest turn from forward.
    if (sideLength < 1e-6f) return FromToRotation(Vector3(0, 0, 1), f);
    const Vector3 r = side / sideLength;
    const Vector3 u = glm::cross(f, r);
    // The columns are the images of the x, y and z axes, so z turns to face forward.
    return Normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return identity();
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    if (cosine >= 1.0f - 1e-6f) return identity();
    // Opposite vectors have a zero cross product and so no axis of their own. Half a turn about
    // any perpendicular works, and its w is cos(90 degrees) = 0.
    if (cosine <= -1.0f + 1e-6f) {
        const Vector3 axis = Perpendicular(a);
        return {0.0f, axis.x, axis.y, axis.z};
    }
    const Vector3 axis = glm::cross(a, b);
    // Normalising (1 + cos, cross) gives the half-angle form without trigonometry. At 90 degrees w
    // and the axis length are both 1, and each becomes 0.7071.
    return Normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion Quat::Inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flips b onto the same side as a, so the blend takes the shorter arc.
    const Quaternion near = glm::dot(a, b) < 0.0f ? Negated(b) : b;
    return Normalize(a * (1.0f - t) + near * t);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero, and snaps to the target once the two count as equal.
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole turn: 30 of 90 degrees gives t = 1/3. The cap at 1
    // stops it passing the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
    // acos outside its domain. The dot product is the cosine of half the angle, hence the doubling
    // below.
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosine > kEqualDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

float Quat::Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

Quaternion Quat::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    // Returns the identity for a zero quaternion instead of dividing by zero.
    if (length < Mathf::Epsilon) return identity();
    return {q.w / length, q.x / length, q.y / length, q.z / length};
}

Vector3 Quat::Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

// Expects unit quaternions. The sign counts here, unlike in Angle: q and -q have a dot product of
// -1 and compare as different.
bool Quat::Equals(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > kEqualDot; }

}  // namespace engine
