/*
 * Follows a hovering statue, which starts at height 2, and checks both ends of its swing and that
 * x stays put.
 */
#include "combat/core/effects/qor_hover.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_props_test_scene.h"
#include "engine/core/transform.h"

namespace QORToolkit {
namespace {

using HoverTest = testing::PropsWorld;

TEST_F(HoverTest, HoverSwingsAroundItsStartingHeight) {
    auto* hover = Statue()->AddComponent<QOR_Hover>();
    float low = 100.0f, high = -100.0f;
    // At 60 frames a second this is 7 s, more than one full swing of 6.28 s, so both extremes are
    // met.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        world.StepFrames(1);
        low = std::min(low, Statue()->transform()->position().y);
        high = std::max(high, Statue()->transform()->position().y);
    }
    EXPECT_NEAR(low, 2.0f - hover->hoverDistance, 1e-3f);
    EXPECT_NEAR(high, 2.0f + hover->hoverDistance, 1e-3f);
    EXPECT_EQ(Statue()->transform()->position().x, 1.0f);
}

}  // namespace
}  // namespace QORToolkit
