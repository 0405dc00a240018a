/*
 * Runs one slow freeze on a small scene from enabling to removal, moving the statue by hand and
 * stepping a test clock to see when it is put back. Every time is counted from the moment the
 * component is enabled.
 */
#include "combat/core/qor_freeze_position.h"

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

class FreezePositionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    engine::GameObject* Statue() { return world.Find("Statue"); }

    engine::testing::World world;
};

TEST_F(FreezePositionTest, SlowFreezeWaitsThreeSecondsThenSnapsBackAtMostEveryFifteen) {
    auto* freeze = Statue()->AddComponent<QOR_FreezePosition>();
    // Removal is off while the component is switched off to set slowReset, so it survives to be
    // enabled again; afterwards removal is back on for the last check.
    freeze->removeComponentOnDisable = false;
    freeze->enabled = false;
    freeze->slowReset = true;
    freeze->enabled = true;
    freeze->removeComponentOnDisable = true;
    world.StepSeconds(2.9f);
    EXPECT_FALSE(freeze->enableFreezePosition);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(freeze->enableFreezePosition);
    Statue()->transform()->SetPosition({9, 9, 9});
    // 2.9 + 0.2 + 11.8 is 14.9 s, just short of 15; the next 0.2 s crosses it.
    world.StepSeconds(11.8f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{9, 9, 9}));
    world.StepSeconds(0.2f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{1, 2, 3}));
    Statue()->transform()->SetPosition({5, 5, 5});
    world.StepSeconds(1.0f);
    EXPECT_EQ(Statue()->transform()->position(), (engine::Vector3{5, 5, 5})) << "not again within 15 s";
    // This disable removes the component, so it is looked up again and the old pointer is not
    // used.
    freeze->enabled = false;
    world.StepFrames(1);
    EXPECT_EQ(Statue()->GetComponent<QOR_FreezePosition>(), nullptr);
}

}  // namespace
}  // namespace QORToolkit
