/*
 * Checks the Mathf helpers with small worked values, concentrating on edges: ties in rounding,
 * values beyond the int range, NaN, empty lists and angles across the 360 seam. SmoothDamp and
 * PerlinNoise are checked by their properties over many steps, such as no overshoot and small
 * change between neighbours, rather than by exact outputs.
 */
#include "engine/math/mathf.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, RoundsHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties on both sides of zero go to the even number, and 2.4999 and 2.5001 show that the rule
    // applies to exact halves alone.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},    {2.5f, 2.0f},    {-0.5f, 0.0f},  {-1.5f, -2.0f},
                          {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-2.6f, -3.0f}, {7.0f, 7.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // 1e20 is far beyond int, so the conversion must stop at the limit.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(MathfTest, SignClampAndMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 7}), 7);
    // The list type is spelled out because bare empty braces would not say which overload is
    // meant.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // The short way from 350 to 10 is up through 360, so a step of 5 reaches 355.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance near 1e6 is about 1, so a gap of 0.5 still matches.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Against zero the tolerance shrinks with the other value, to about 1e-36 here, so 1e-30
    // counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, RepeatPingPongAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // The result runs past the seam without being wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, SmoothDampArrivesWithoutOvershootAndPausesAtZeroDelta) {
    float velocity = 0.0f;
    float x = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // Velocity carries over from frame to frame; 300 frames make five seconds, long against a
        // smooth time of 0.3.
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);

    velocity = 0.0f;
    // Already at the target with no time passing: both position and velocity must stay finite and
    // unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;
    const float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
    // The pull is limited to maxSpeed * smoothTime = 0.1, and one step cannot go beyond that.
    EXPECT_LE(capped, 0.1f + 1e-5f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndMostlyInUnitRange) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(3.7f, -12.2f), Mathf::PerlinNoise(3.7f, -12.2f));
    // Starts at the sample for i = 0, so the first comparison is also between neighbours.
    float low = 1.0f, high = 0.0f, previous = Mathf::PerlinNoise(0.0f, 0.3f);
    for (int i = 1; i < 4000; ++i) {
        const float n = Mathf::PerlinNoise(i * 0.01f, 0.3f + i * 0.003f);
        EXPECT_LT(std::fabs(n - previous), 0.05f) << i;
        previous = n;
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // The walk must spread well to both sides of 0.5, which a constant result would fail.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1.0f), 0.5f);
    // A large negative coordinate exercises the wrapping of cells that do not fit an int.
    EXPECT_GE(Mathf::PerlinNoise(-1e12f, 3.3f), 0.0f);
}

}  // namespace
}  // namespace engine
