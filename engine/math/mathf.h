/*
 * Declares stateless scalar helpers as static members, so they are called without an instance.
 * Float and int overloads sit side by side, and the argument types choose between them.
 * Interpolators clamp their factor to 0..1 unless the name says otherwise, and the ToInt forms
 * saturate instead of overflowing.
 */
#pragma once
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar maths in the engine's vocabulary: angles in degrees, clamped interpolation,
// rounding half to even.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float, not the gap between 1 and the next float, so it is no use as a
    // general tolerance; Approximately serves that need.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    // An empty list gives 0, as it does for the other list overloads.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);
    // 1 for zero and positive values.
    static float Sign(float f);
    // min must not exceed max.
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Returns 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);

    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f);
    static int FloorToInt(float f);
    static float Ceil(float f);
    static int CeilToInt(float f);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    // The trigonometric wrappers work in radians; the angle helpers further down work in degrees.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Signed shortest turn, in degrees.
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // currentVelocity is read and updated; keep one variable per smoothed value and pass it back
    // on the next call.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    // Deterministic 2-D gradient noise, mostly within [0, 1].
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
