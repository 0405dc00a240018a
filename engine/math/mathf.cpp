/*
 * Implements the scalar helpers, many of them thin wrappers over the standard library and the rest
 * built on a few shared pieces. Clamp01 bounds the interpolation factors, Repeat underlies
 * PingPong and the angle functions, and ToInt ends the three float-to-int conversions. Perlin
 * noise hashes lattice corners through a fixed permutation table and blends their gradients.
 * Nothing here keeps state between calls; SmoothDamp leaves its velocity with the caller.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Casting an out-of-range float to int is undefined; saturate instead, NaN to zero.
int ToInt(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exact as a float while the largest int is not, so the test is made against 2^31 with
    // >=.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

// std::min on an empty list is undefined, so an empty list answers zero.
template <class T> T MinOf(std::initializer_list<T> values) { return values.size() == 0 ? T{0} : std::min(values); }

template <class T> T MaxOf(std::initializer_list<T> values) { return values.size() == 0 ? T{0} : std::max(values); }

// Ken Perlin's reference permutation.
constexpr std::array<unsigned char, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask lets callers pass sums beyond the table, such as 255 + 255 + 1, which wrap round.
int Perm(int i) { return kPermutation[i & 255]; }

// Runs from 0 to 1 with zero first and second derivatives at both ends, so neighbouring noise
// cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The low four hash bits choose a gradient, and the result is its dot product with the offset (x,
// y). Hash 0 gives x + y, hash 1 gives -x + y, and hash 8 gives y alone.
float Grad(int hash, float x, float y) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

// The lattice cell of a coordinate, wrapped into the table's period.
int Cell(double floored) {
    // The wrap happens in floating point because a large coordinate would not fit an int. fmod
    // keeps the sign, so -1 stays -1 and then becomes 255.
    double wrapped = std::fmod(floored, 256.0);
    if (wrapped < 0.0) wrapped += 256.0;
    return static_cast<int>(wrapped) & 255;
}

}  // namespace

float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) { return value < 0 ? -value : value; }
// Comparisons with NaN are false, so the two-argument float Min and Max return their second
// argument when either one is NaN.
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }
float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// NaN fails both comparisons and comes back unchanged, so callers that need a number must test for
// it themselves.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Ends in descending order still work: from 4 to 2, the value
    // 3 gives 0.5.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself when it is within reach prevents overshoot and rounding drift on
    // arrival.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// The tolerance grows with the larger magnitude: near 1e6 it is about 1. The tiny lower limit is
// what makes two zeros compare equal under the strict less-than.
bool Mathf::Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

float Mathf::Round(float f) {
    const float below = std::floor(f);
    const float fraction = f - below;
    if (fraction < 0.5f) return below;
    if (fraction > 0.5f) return below + 1.0f;
    // An exact half goes to the even neighbour. For -2.5 the floor is -3, which is odd, so the
    // result is -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

// Using floor rather than fmod keeps negative input in range: -1 with length 3 gives -1 + 3 = 2.
// The clamp absorbs rounding error, so the result can equal length itself. The length is a divisor
// and must be positive.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    // One full cycle is there and back, twice the length. For t = 3.5 and length 2 this gives 2 -
    // |3.5 - 2| = 0.5.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the short way round, leaving a result above -180 and up to 180. From 10 to 350 the raw
    // 340 becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target so that the step crosses the 360 seam the short
    // way. From 350 towards 10 the aim is 370, and a step of 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 flattens at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a critically damped spring. The caller must keep currentVelocity between calls, since it
// carries the motion from one step to the next.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A paused frame must not move anything, nor turn the velocity into 0/0.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays between 0 and 1 for the positive x used
    // here.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    // Pulls the working target in to limit speed. With maxSpeed 1 and smoothTime 0.1, going from 0
    // to 100 aims at just 0.1 in this step.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Compares against the caller's target, not the shortened one. If the step passed it, land
    // exactly there and drop the velocity so the next step does not carry on beyond it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y) {
    // Non-finite input has no lattice cell; answer the value every lattice point has.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int cx = Cell(fx);
    const int cy = Cell(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // a and b hash the left and right columns of the cell; adding 1 to either selects the upper
    // corner.
    const int a = Perm(cx) + cy;
    const int b = Perm(cx + 1) + cy;
    const float bottom = LerpUnclamped(Grad(Perm(a), dx, dy), Grad(Perm(b), dx - 1.0f, dy), u);
    const float top = LerpUnclamped(Grad(Perm(a + 1), dx, dy - 1.0f), Grad(Perm(b + 1), dx - 1.0f, dy - 1.0f), u);
    // Maps noise centred on 0 to values centred on 0.5. At a lattice point both offsets and both
    // fades are zero, so the result is exactly 0.5.
    return (LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f;
}

}  // namespace engine
