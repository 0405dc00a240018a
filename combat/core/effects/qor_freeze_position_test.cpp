/*
 * Steps a world's clock past the limits of the slow freeze: the 3 s wait, the 15 s gap between
 * snaps and the removal on disabling.
 */
#include "combat/core/effects/qor_freeze_position.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_props_test_scene.h"
#include "engine/core/transform.h"

namespace QORToolkit {
namespace {

using FreezePositionTest = testing::PropsWorld;

TEST_F(FreezePositionTest, SlowFreezeWaitsThreeSecondsThenSnapsBackAtMostEveryFifteen) {
    auto* freeze = Statue()->AddComponent<QOR_FreezePosition>();
    freeze->removeComponentOnDisable = false;
    // Turning the component off and on runs OnEnable again, now with slowReset set. Removal is off
    // meanwhile, or the disabling would destroy the component.
    freeze->enabled = false;
    freeze->slowReset = true;
    freeze->enabled = true;
    freeze->removeComponentOnDisable = true;
    world.StepSeconds(2.9f);
    EXPECT_FALSE(freeze->enableFreezePosition);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(freeze->enableFreezePosition);
    Statue()->transform()->SetPosition({9, 9, 9});
    // 2.9 + 0.2 + 11.8 makes 14.9 s, just short of 15; the next 0.2 s passes it.
    world.StepSeconds(11.8f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{9, 9, 9}));
    world.StepSeconds(0.2f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{1, 2, 3}));
    Statue()->transform()->SetPosition({5, 5, 5});
    world.StepSeconds(1.0f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{5, 5, 5})) << "not again within 15 s";
    freeze->enabled = false;
    world.StepFrames(1);
    EXPECT_EQ(Statue()->GetComponent<QOR_FreezePosition>(), nullptr);
}

}  // namespace
}  // namespace QORToolkit
