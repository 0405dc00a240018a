/*
 * Checks the vector helpers on small inputs whose results can be worked out by hand, with most
 * weight on thresholds, signs and degenerate vectors. Exact comparison is used where no rounding
 * is expected, and a tolerance elsewhere. Only the smoothing test carries state, feeding its
 * position and velocity back in frame after frame.
 */
#include "engine/math/vec.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VecTest, NormalizeGivesZeroBelowTheThreshold) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The last two rows sit either side of the 1e-5 limit: 1e-6 collapses to zero, while 2e-5
    // still gives a full unit vector.
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-6f, 0, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(Vec::Normalize(c.in), c.out);
    EXPECT_EQ(Vec::Normalize(Vector2(1e-6f, 0)), Vector2(0, 0));
}

TEST(VecTest, EqualsToleratesTinyDifferencesOnly) {
    // A gap of 9e-6 squares to about 8e-11, under the 1e-10 limit; the next gap, 2e-5, squares to
    // 4e-10 and fails.
    EXPECT_TRUE(Vec::Equals(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f)));
    EXPECT_FALSE(Vec::Equals(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f)));
    EXPECT_TRUE(Vec::Equals(Vector2(0, 0), Vector2(5e-6f, 5e-6f)));
}

TEST(VecTest, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Vec::MoveTowards(Vector3(0), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vec::MoveTowards(Vector3(0), Vector3(10, 0, 0), 30.0f), Vector3(10, 0, 0));
    // Equal points have no direction between them, so this would give NaN if the zero distance
    // were divided by.
    EXPECT_EQ(Vec::MoveTowards(Vector2(1, 1), Vector2(1, 1), 1.0f), Vector2(1, 1));
}

TEST(VecTest, AnglesAndTheirSigns) {
    EXPECT_FLOAT_EQ(Vec::Angle(Vec::forward(), Vec::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vec::Angle(Vec::forward(), Vec::back()), 180.0f);
    EXPECT_EQ(Vec::Angle(Vec::zero(), Vec::right()), 0.0f);
    EXPECT_FLOAT_EQ(Vec::SignedAngle(Vec::forward(), Vec::right(), Vec::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vec::SignedAngle(Vec::forward(), Vec::left(), Vec::up()), -90.0f);
    // Turning the axis over flips the sign of the same turn.
    EXPECT_FLOAT_EQ(Vec::SignedAngle(Vec::forward(), Vec::right(), Vec::down()), -90.0f);
    EXPECT_FLOAT_EQ(Vec::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f);
}

TEST(VecTest, ProjectionsAndReflection) {
    ExpectNear(Vec::Project(Vector3(2, 3, 4), Vector3(0, 2, 0)), Vector3(0, 3, 0));
    ExpectNear(Vec::Project(Vector3(2, 3, 4), Vector3(0)), Vector3(0));
    ExpectNear(Vec::ProjectOnPlane(Vector3(2, 3, 4), Vec::up()), Vector3(2, 0, 4));
    ExpectNear(Vec::Reflect(Vector3(1, -1, 0), Vec::up()), Vector3(1, 1, 0));
    ExpectNear(Vec::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    ExpectNear(Vec::ClampMagnitude(Vector3(0, 0, 1), 2.0f), Vector3(0, 0, 1));
}

TEST(VecTest, SlerpTurnsAndBlendsLength) {
    ExpectNear(Vec::Slerp(Vec::forward(), Vec::right() * 3.0f, 0.0f), Vec::forward());
    ExpectNear(Vec::Slerp(Vec::forward(), Vec::right() * 3.0f, 1.0f), Vec::right() * 3.0f);
    // The length halfway between 1 and 3 is 2, split equally over X and Z at 45 degrees.
    const float half = std::sqrt(0.5f) * 2.0f;
    ExpectNear(Vec::Slerp(Vec::forward(), Vec::right() * 3.0f, 0.5f), Vector3(half, 0, half));
    // Opposite directions leave the plane of the turn open, so only the length is checked.
    EXPECT_NEAR(Vec::Magnitude(Vec::Slerp(Vec::forward(), Vec::back(), 0.5f)), 1.0f, 1e-5f);
}

TEST(VecTest, RotateTowardsTakesBoundedSteps) {
    const Vector3 turned = Vec::RotateTowards(Vec::forward(), Vec::right(), 45.0f, 0.0f);
    EXPECT_NEAR(Vec::Angle(turned, Vec::forward()), 45.0f, 1e-3f);
    // The turn stops at 90 degrees although 180 are allowed, while the length gets only from 1 to
    // 1.5.
    ExpectNear(Vec::RotateTowards(Vec::forward(), Vec::right() * 2.0f, 180.0f, 0.5f), Vec::right() * 1.5f);
    // The angle is 90 degrees, so the step is held at 90 - 180 = -90, which ends at left instead
    // of spinning twice round.
    ExpectNear(Vec::RotateTowards(Vec::forward(), Vec::right(), -720.0f, 0.0f), Vec::left());
}

TEST(VecTest, SmoothDampReachesTarget) {
    Vector3 velocity(0);
    Vector3 position(0);
    // 300 frames at 60 per second are 5 seconds, or 25 smoothing times.
    for (int frame = 0; frame < 300; ++frame) {
        position = Vec::SmoothDamp(position, Vector3(5, 0, 5), velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    }
    ExpectNear(position, Vector3(5, 0, 5), 1e-3f);
    EXPECT_EQ(Vec::SmoothDamp(position, Vector3(0), velocity, 0.2f, Mathf::Infinity, 0.0f), position);
}

}  // namespace
}  // namespace engine
