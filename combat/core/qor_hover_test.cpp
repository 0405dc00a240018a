/*
 * Adds a hover component to a statue that starts at a height of 2, steps the world for 420 frames
 * and compares the lowest and highest positions seen with that height minus and plus the hover
 * distance.
 */
#include "combat/core/qor_hover.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// The small components that effects add to an entity, driven on the clock.
constexpr const char* kScene = R"({"name": "Props", "objects": [
  {"name": "Statue", "transform": {"position": [1, 2, 3]}, "components": [{"type": "MeshRenderer"}],
   "children": [{"name": "Arm", "components": [{"type": "MeshRenderer"}],
                 "children": [{"name": "Hand", "components": [{"type": "MeshRenderer"}]}]}]},
  {"name": "Bare"}
]})";

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    engine::GameObject* Statue() { return world.Find("Statue"); }

    engine::testing::World world;
};

TEST_F(HoverTest, HoverSwingsAroundItsStartingHeight) {
    auto* hover = Statue()->AddComponent<QOR_Hover>();
    // Both start far outside the expected range on the wrong side, so the first frame's height
    // replaces them.
    float low = 100.0f, high = -100.0f;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        world.StepFrames(1);
        low = std::min(low, Statue()->transform()->position().y);
        high = std::max(high, Statue()->transform()->position().y);
    }
    EXPECT_NEAR(low, 2.0f - hover->hoverDistance, 1e-3f);
    EXPECT_NEAR(high, 2.0f + hover->hoverDistance, 1e-3f);
    // The swing is vertical only: x keeps the value from the scene.
    EXPECT_EQ(Statue()->transform()->position().x, 1.0f);
}

}  // namespace
}  // namespace QORToolkit
