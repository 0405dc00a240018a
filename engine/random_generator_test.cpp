/*
 * Checks that a seed or a saved state replays the same draws, that the integer and float ranges
 * keep their promised ends, and that geometric draws have the right length. Crafted states force
 * the extreme float values, which random sampling would seldom hit.
 */
#include "engine/random_generator.h"

#include <set>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomGeneratorTest, SameSeedOrStateReplaysTheSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const float value = a.value();
        EXPECT_EQ(value, b.value());
        differences += value != other.value();
    }
    // Two streams may agree now and then by chance, so up to nine equal draws in a hundred are
    // allowed.
    EXPECT_GT(differences, 90);

    const RandomGenerator::State saved = a.state();
    const int first = a.Range(0, 1000);
    const float second = a.Range(-5.0f, 5.0f);
    a.SetState(saved);
    // The replay must make the same calls in the same order, as each of them takes one word from
    // the stream.
    EXPECT_EQ(a.Range(0, 1000), first);
    EXPECT_EQ(a.Range(-5.0f, 5.0f), second);

    a.InitState(7);
    b.InitState(7);
    EXPECT_EQ(a.state(), b.state());
}

TEST(RandomGeneratorTest, IntegerRangeExcludesMaxAndReachesMin) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The width of this range does not fit in an int, so the call exercises the unsigned span.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomGeneratorTest, FloatDrawsIncludeBothEnds) {
    // States whose next 23-bit draw is all zeros, then all ones.
    const RandomGenerator::State lowest{0, 1, 0, 0};
    // With s0 zero, t is zero, and the draw is 0x7FFFF0 ^ (0x7FFFF0 >> 19) = 0x7FFFF0 ^ 0xF =
    // 0x7FFFFF, the whole mask. In the state above, the 1 does not reach the next draw; it only
    // keeps SetState from replacing an all-zero state.
    const RandomGenerator::State highest{0, 0, 0, 0x7FFFF0};
    RandomGenerator random(0);
    random.SetState(lowest);
    EXPECT_EQ(random.Range(2.0f, 3.0f), 2.0f);
    random.SetState(highest);
    EXPECT_EQ(random.Range(2.0f, 3.0f), 3.0f);
    // The Range call used up the crafted draw, so the state is set again.
    random.SetState(highest);
    EXPECT_EQ(random.value(), 1.0f);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomGeneratorTest, GeometricDrawsStayInShape) {
    RandomGenerator random(9);
    for (int i = 0; i < 500; ++i) {
        EXPECT_NEAR(glm::length(random.onUnitSphere()), 1.0f, 1e-5f);
        EXPECT_LE(glm::length(random.insideUnitSphere()), 1.0f + 1e-5f);
        EXPECT_LE(glm::length(random.insideUnitCircle()), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(random.rotation()), 1.0f, 1e-5f);
    }
}

TEST(RandomGeneratorTest, ZeroStateIsRejected) {
    RandomGenerator random(5);
    random.SetState({});
    EXPECT_NE(random.state(), RandomGenerator::State{});
    // Draws are never negative, so the sum is zero only if both are.
    EXPECT_NE(random.value() + random.value(), 0.0f);
}

}  // namespace
}  // namespace engine
