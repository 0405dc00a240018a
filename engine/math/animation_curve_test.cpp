/*
 * Checks AnimationCurve through its public calls: evaluation between and beyond the keys, the
 * preset curves, stepped tangents and key insertion. Keys in brace lists give time, value,
 * inTangent and outTangent in that order, and omitted tangents are zero. The tests share no state,
 * so their order does not matter.
 */
#include "engine/math/animation_curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve one({{1.0f, 7.0f, 5.0f, 5.0f}});
    EXPECT_EQ(one.Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(one.Evaluate(10.0f), 7.0f);
}

TEST(AnimationCurveTest, EvaluatesPresetsAndClampsOutsideTheKeys) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    // EaseInOut at 0.25 follows 3t^2 - 2t^3 = 0.1875 - 0.03125 = 0.15625. The line whose two ends
    // share time 1 must give the first value, 3, and a NaN time must still give a finite result.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {AnimationCurve::Linear(0, 0, 2, 10), -1.0f, 0.0f},
        {AnimationCurve::Linear(0, 0, 2, 10), 2.0f, 10.0f},
        {AnimationCurve::Linear(0, 0, 2, 10), 3.0f, 10.0f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::Constant(0, 1, 4), 0.3f, 4.0f},
        {AnimationCurve::Linear(1, 3, 1, 9), 1.0f, 3.0f},
        {AnimationCurve::Linear(0, 0, 1, 1), std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysInAnyOrderEvaluateInTimeOrder) {
    // Evaluate runs on the unsorted list first, before AddKey has touched it.
    AnimationCurve curve({{2, 20}, {0, 0}, {1, 10}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 20.0f);
    // Index 1 is the place in time order: 0, 0.5, 1, 2.
    EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 5}), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{1.0f, 99}), -1);
    EXPECT_EQ(curve.keys.front().time, 0.0f);
    EXPECT_EQ(curve.length(), 4);
}

TEST(AnimationCurveTest, AddKeyBySlopeFollowsTheLine) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 4), 1);
    // The key lands between its neighbours, so its slope is (4 - 0) / (2 - 0) = 2.
    EXPECT_EQ(curve.AddKey(1, 2), 1);
    EXPECT_FLOAT_EQ(curve.keys[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].outTangent, 2.0f);
}

}  // namespace
}  // namespace engine
