/*
 * Checks Bounds with small whole-number boxes whose corners can be worked out by hand. The second
 * test applies its growth steps to one box in sequence, so each expectation there depends on the
 * calls before it.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BoundsTest, ShapeContainsAndDistance) {
    const Bounds box(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents(), Vector3(1, 2, 3));
    EXPECT_EQ(box.min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(box.Contains(Vector3(2, 3, 4)));
    EXPECT_FALSE(box.Contains(Vector3(2.01f, 0, 0)));
    EXPECT_EQ(box.ClosestPoint(Vector3(1, 0, 0)), Vector3(1, 0, 0));
    // Clamping gives (2, 0, -2), an offset of (3, 0, -7), hence 9 + 49 below.
    EXPECT_EQ(box.ClosestPoint(Vector3(5, 0, -9)), Vector3(2, 0, -2));
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(5, 0, -9)), 9.0f + 49.0f);
    EXPECT_EQ(box.SqrDistance(Vector3(1, 1, 1)), 0.0f);
}

TEST(BoundsTest, EncapsulateExpandAndIntersect) {
    Bounds box(Vector3(0), Vector3(2));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    // This box spans 4 to 6 in y, so only the upper y face has to move.
    box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(2)));
    EXPECT_EQ(box.max(), Vector3(3, 6, 1));
    box.Expand(2.0f);
    EXPECT_EQ(box.min(), Vector3(-2, -2, -2));

    const Bounds a(Vector3(0), Vector3(2));
    // The boxes share just the plane x = 1, which counts as touching.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 0, 3), Vector3(2))));
}

}  // namespace
}  // namespace engine
