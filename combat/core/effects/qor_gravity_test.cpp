/*
 * Runs the fall in a small world with one object on the floor and one high above it. The first
 * must lose its gravity component after the default 1.5 s, the second must fall, hang and keep the
 * component.
 */
#include "combat/core/effects/qor_gravity.h"

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/transform.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// The floor is 1 thick and centred at -0.5, so its top is at height 0, where the crate stands. The
// kite starts 30 above it.
constexpr const char* kScene = R"({"name": "Yard", "objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
  {"name": "Crate", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Kite", "transform": {"position": [20, 30, 0]}, "components": [{"type": "QOR_StateManager"}]}
]})";

class GravityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    engine::testing::World world;
};

TEST_F(GravityTest, OnTheGroundItRemovesItselfAfterItsGroundedTime) {
    world.Find("Crate")->AddComponent<QOR_Gravity>();
    // 1.45 s is just inside the 1.5 s limit; another 0.1 s passes it.
    world.StepSeconds(1.45f);
    EXPECT_NE(world.Find("Crate")->GetComponent<QOR_Gravity>(), nullptr);
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.Find("Crate")->GetComponent<QOR_Gravity>(), nullptr);
}

TEST_F(GravityTest, InTheAirItFallsAndFollowsTheStateManagersSwitches) {
    auto* gravity = world.Find("Kite")->AddComponent<QOR_Gravity>();
    world.StepSeconds(1.0f);
    const float fallen = 30.0f - world.Find("Kite")->transform()->position().y;
    // Half of 9.81 times 1 s squared is about 4.9; the tolerance takes up the error of stepping
    // frame by frame.
    EXPECT_NEAR(fallen, 4.9f, 0.2f);
    world.Find("Kite")->GetComponent<QOR_StateManager>()->RaiseDisableGravityEvent();
    EXPECT_FALSE(gravity->gravityEnabled);
    const float held = world.Find("Kite")->transform()->position().y;
    // Longer than the 1.5 s limit, so the component survives only if airborne frames count without
    // gravity too.
    world.StepSeconds(2.0f);
    EXPECT_EQ(world.Find("Kite")->transform()->position().y, held);
    EXPECT_NE(world.Find("Kite")->GetComponent<QOR_Gravity>(), nullptr) << "still in the air";
    world.Find("Kite")->GetComponent<QOR_StateManager>()->RaiseEnableGravityEvent();
    EXPECT_TRUE(gravity->gravityEnabled);
}

}  // namespace
}  // namespace QORToolkit
