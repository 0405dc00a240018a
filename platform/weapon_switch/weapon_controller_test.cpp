/*
 * Drives a WeaponController inside small scenes loaded from JSON and checks which launcher object
 * it reports as shown. The Weapons fixture loads a helicopter with three launchers and a
 * crosshair, while the last test builds a one-launcher scene of its own. Each test reads the
 * result through shownWeapon, currentWeapon, the world's lookup or the log.
 */
#include "platform/weapon_switch/weapon_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace platform {
namespace {

// The controller starts disabled and the launchers inactive, so a test sees the effect of enabling
// it. Launchers are referenced by path from the root object, and their order in the list gives
// their index: Rockets 0, Missiles 1, Guns 2.
constexpr const char* kHeli = R"({"objects": [
    {"name": "Heli", "components": [{"type": "WeaponController", "enabled": false,
        "weapons": [{"ref": "Heli/Rockets"}, {"ref": "Heli/Missiles"}, {"ref": "Heli/Guns"}], "crosshair": {"ref": "Crosshair"}}],
     "children": [{"name": "Rockets", "active": false}, {"name": "Missiles", "active": false}, {"name": "Guns", "active": false}]},
    {"name": "Crosshair", "active": false}]})";

class Weapons : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so weapons() can dereference the
    // lookup without a check.
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kHeli)) << world.log().Dump(); }
    WeaponController& weapons() { return *world.Find("Heli")->GetComponent<WeaponController>(); }
    std::string Shown() {
        const engine::GameObject* shown = weapons().shownWeapon();
        return shown ? shown->name : "";
    }
    engine::testing::World world;
};

TEST_F(Weapons, EnablingShowsTheFirstAndTheSwitchesSelectTheNextOrTheTaskLauncher) {
    EXPECT_EQ(Shown(), "");
    weapons().enabled = true;
    EXPECT_EQ(Shown(), "Rockets");
    weapons().SwitchTaskWeapon();
    EXPECT_EQ(Shown(), "Missiles");
    EXPECT_EQ(weapons().currentWeapon, 1);
    weapons().SwitchWeapon();
    EXPECT_EQ(Shown(), "Guns");
    weapons().SwitchWeapon();
    // Three weapons give indices 0 to 2, so the step after Guns wraps to 0.
    EXPECT_EQ(Shown(), "Rockets") << "round to the first";
    weapons().HideAllWeapons();
    EXPECT_EQ(Shown(), "");
    weapons().enabled = false;
    weapons().enabled = true;
    EXPECT_EQ(Shown(), "Rockets");
}

TEST_F(Weapons, TheCrosshairShowsAndHides) {
    weapons().ShowCrosshair();
    EXPECT_NE(world.Find("Crosshair"), nullptr);
    weapons().HideCrosshair();
    // The lookup returns null for the hidden crosshair, which is how this test tells hidden from
    // shown.
    EXPECT_EQ(world.Find("Crosshair"), nullptr);
}

TEST(WeaponSwitch, ATaskSwitchWithOneLauncherWarnsAndKeepsIt) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Heli", "components": [
        {"type": "WeaponController", "weapons": [{"ref": "Heli/Rockets"}]}], "children": [{"name": "Rockets"}]}]})"));
    WeaponController& weapons = *world.Find("Heli")->GetComponent<WeaponController>();
    weapons.SwitchTaskWeapon();
    EXPECT_EQ(weapons.currentWeapon, 0);
    EXPECT_TRUE(world.log().Contains("has no second launcher"));
    weapons.SwitchWeapon();
    // With a single weapon the next one is the same one, so it has to stay shown.
    EXPECT_EQ(weapons.shownWeapon()->name, "Rockets");
}

}  // namespace
}  // namespace platform
