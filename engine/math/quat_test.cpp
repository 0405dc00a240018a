/*
 * Checks the rotation helpers mostly by what they do to vectors and by the angle between two
 * results, since one rotation can be written as q or -q and with more than one set of Euler
 * angles. Two local helpers carry those comparisons, with tolerances for float rounding. Each test
 * builds its own values, so the tests share no state and need no order.
 */
#include "engine/math/quat.h"

#include <gtest/gtest.h>

#include "engine/math/vec.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The tolerance is in degrees, so rotations less than 0.05 degrees apart pass.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(Quat::Angle(a, b), 0.0f, 0.05f) << "angle " << Quat::Angle(a, b);
}

TEST(QuatTest, EulerAxesFollowTheLeftHandedConvention) {
    ExpectNear(Quat::Rotate(Quat::Euler(0, 90, 0), Vec::forward()), Vec::right());
    ExpectNear(Quat::Rotate(Quat::Euler(90, 0, 0), Vec::forward()), Vec::down());
    ExpectNear(Quat::Rotate(Quat::Euler(0, 0, 90), Vec::right()), Vec::up());
}

TEST(QuatTest, EulerRotatesZThenXThenY) {
    const Quaternion q = Quat::Euler(30, 40, 50);
    // The rightmost factor of a quaternion product acts first, so this reads roll 50, then pitch
    // 30, then yaw 40.
    const Quaternion stepwise =
        Quat::AngleAxis(40, Vec::up()) * Quat::AngleAxis(30, Vec::right()) * Quat::AngleAxis(50, Vec::forward());
    ExpectSameRotation(q, stepwise);
    // Roll takes right to up, pitch takes up to forward, yaw takes forward to right;
    // any other order ends elsewhere.
    ExpectNear(Quat::Rotate(Quat::Euler(90, 90, 90), Vec::right()), Vec::right());
    ExpectNear(Quat::Rotate(Quat::Euler(90, 90, 90), Vec::up()), Vec::forward());
}

TEST(QuatTest, EulerAnglesRoundTrip) {
    // A pitch of 90, -90 or 270 lines yaw and roll up on one axis, where many angle triples give
    // the same rotation. The loop therefore compares rotations and checks only the range of the
    // angles.
    const Vector3 cases[] = {{0, 0, 0},    {10, 20, 30},  {350, 200, 1},  {80, 10, 300}, {270, 0, 0},
                             {90, 10, 20}, {-90, 30, 20}, {0, 359.5f, 0}, {45, 90, 180}};
    for (const Vector3& angles : cases) {
        const Vector3 back = Quat::EulerAngles(Quat::Euler(angles));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectSameRotation(Quat::Euler(back), Quat::Euler(angles));
    }
    // Away from those pitches the angles themselves must come back, wrapped: -10 as 350 and 370 as
    // 10.
    ExpectNear(Quat::EulerAngles(Quat::Euler(-10, 370, 20)), Vector3(350, 10, 20), 1e-3f);
}

TEST(QuatTest, LookRotationFacesForwardAndKeepsUp) {
    // The last two run along the default up vector, where forward and up alone do not fix a roll.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -5, 0}};
    for (const Vector3& direction : directions) {
        const Quaternion q = Quat::LookRotation(direction);
        ExpectNear(Quat::Rotate(q, Vec::forward()), Vec::Normalize(direction));
        ExpectSameRotation(Quat::LookRotation(Quat::Rotate(q, Vec::forward()), Quat::Rotate(q, Vec::up())), q);
    }
    EXPECT_GT(Quat::Rotate(Quat::LookRotation(Vector3(1, 2, 3)), Vec::up()).y, 0.0f);
    EXPECT_TRUE(Quat::Equals(Quat::LookRotation(Vec::zero()), Quat::identity()));
    ExpectSameRotation(Quat::LookRotation(Vec::right()), Quat::Euler(0, 90, 0));
}

TEST(QuatTest, FromToRotationIncludingOpposites) {
    ExpectNear(Quat::Rotate(Quat::FromToRotation(Vec::up(), Vec::right()), Vec::up()), Vec::right());
    ExpectNear(Quat::Rotate(Quat::FromToRotation(Vec::up(), Vec::down()), Vec::up()), Vec::down());
    EXPECT_TRUE(Quat::Equals(Quat::FromToRotation(Vec::up(), Vec::up() * 3.0f), Quat::identity()));
}

TEST(QuatTest, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quat::Euler(0, 10, 0);
    const Quaternion b = Quat::Euler(0, 100, 0);
    ExpectSameRotation(Quat::Slerp(a, b, 0.0f), a);
    ExpectSameRotation(Quat::Slerp(a, b, 1.0f), b);
    ExpectSameRotation(Quat::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 55, 0));
    ExpectSameRotation(Quat::Lerp(a, b, 1.0f), b);
    // The same rotation as b, but with the opposite sign in a dot product. A blend that ignored
    // the sign would go the long way round and miss yaw 55.
    const Quaternion negated(-b.w, -b.x, -b.y, -b.z);
    ExpectSameRotation(Quat::Slerp(a, negated, 0.5f), Quat::Euler(0, 55, 0));
    ExpectSameRotation(Quat::RotateTowards(a, b, 30.0f), Quat::Euler(0, 40, 0));
    ExpectSameRotation(Quat::RotateTowards(a, b, 300.0f), b);
    EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-2f);
}

TEST(QuatTest, EqualsUsesTheDotProduct) {
    const Quaternion q = Quat::Euler(10, 20, 30);
    EXPECT_TRUE(Quat::Equals(q, Quat::Normalize(Quaternion(q.w, q.x + 1e-5f, q.y, q.z))));
    // One degree of roll leaves a dot product near cos(0.5 degrees) = 0.99996, which must already
    // count as different.
    EXPECT_FALSE(Quat::Equals(q, Quat::Euler(10, 20, 31)));
    EXPECT_FALSE(Quat::Equals(q, Quaternion(-q.w, -q.x, -q.y, -q.z)));
    EXPECT_TRUE(Quat::Equals(Quat::Normalize(Quaternion(0, 0, 0, 0)), Quat::identity()));
    EXPECT_TRUE(Quat::Equals(Quat::AngleAxis(45, Vec::zero()), Quat::identity()));
    EXPECT_TRUE(Quat::Equals(Quat::Inverse(q) * q, Quat::identity()));
}

}  // namespace
}  // namespace engine
