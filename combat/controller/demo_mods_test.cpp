/*
 * Sets the switches on a loaded scene, steps a few frames and reads the effect from the players'
 * components. The scene mixes a full player, a player with only a state manager and an enemy, so
 * both the selection by tag and the checks for missing parts are exercised. Expected rates are the
 * scene's own rate plus multiples of 5000.
 */
#include "combat/controller/demo_mods.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// Two players, one without a controller, and an enemy that the switches leave alone.
constexpr const char* kDemo = R"({"name": "Demo", "objects": [
  {"name": "Mods", "components": [{"type": "DemoMods"}]},
  {"name": "Hero", "tag": "Player", "components": [{"type": "QOR_StateManager", "healthRegenPerSecond": 2},
    {"type": "QOR_Controller", "Weapons": [{"weaponName": "Sword", "weaponID": 1},
                                           {"weaponName": "Bow", "weaponID": 2, "weaponEnabled": false}]}]},
  {"name": "Twin", "tag": "Player", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Thug", "tag": "Enemy", "components": [{"type": "QOR_StateManager"}]}]})";

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.LoadSceneJson(kDemo).error(), "");
        // Gives the components a frame to start before a test touches them.
        world.StepFrames(1);
        mods = world.Find("Mods")->GetComponent<DemoMods>();
    }
    float Regen(const char* Name) { return world.Find(Name)->GetComponent<QOR_StateManager>()->healthRegenPerSecond; }
    engine::testing::World world;
    DemoMods* mods = nullptr;
};

TEST_F(Demo, EachInvincibilitySwitchActsOncePerSetting) {
    for (int i = 0; i < 2; ++i) {
        mods->EnableInvincibility = true;
        // Two frames per setting expose a switch that is not cleared: it would add 5000 four times
        // instead of twice.
        world.StepFrames(2);
    }
    EXPECT_FALSE(mods->EnableInvincibility);
    // The scene's own 2 plus two settings of 5000 each.
    EXPECT_EQ(Regen("Hero"), 10002.0f);
    EXPECT_EQ(Regen("Twin"), 10000.0f);
    EXPECT_EQ(Regen("Thug"), 0.0f);
    mods->DisableInvincibility = true;
    world.StepFrames(2);
    // One disabling takes back a single step, not everything added before.
    EXPECT_EQ(Regen("Hero"), 5002.0f);
}

TEST_F(Demo, EnableWeaponsOwnsEveryWeaponOfThePlayersWithoutEquippingOne) {
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    // Makes sure the Sword is in hand first, or the last check would prove nothing.
    ASSERT_EQ(controller->currentEquippedWeaponID, 1);
    mods->EnableWeapons = true;
    world.StepFrames(2);
    EXPECT_TRUE(controller->IsWeaponEnabled(2));
    // Leaves time for a delayed change of weapon to show itself.
    world.StepSeconds(2.0f);
    EXPECT_EQ(controller->currentEquippedWeaponID, 1) << "the Sword stays in hand";
}

}  // namespace
}  // namespace QORToolkit
