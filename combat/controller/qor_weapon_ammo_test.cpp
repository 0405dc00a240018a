/*
 * Checks how shots, adjustments and reloads move rounds between the clip and the reserve. The
 * fixture turns ammunition and reloading on, and Arm brings the pistol to a known split by
 * equipping it, so it has to run before any adjustment. The tests then act through the controller
 * or the weapon, step the world's time to just before or after a reload step, and compare clip and
 * reserve as a pair. Several also check the ammo text or whether a reload is still required.
 */
#include <gtest/gtest.h>

#include "combat/controller/qor_weapon_test_scene.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

// The pistol spends from a clip that its reserve refills; reloads take 1 s.
class WeaponAmmo : public testing::WeaponArena {
protected:
    // The base set-up has to come first, because the lines after it use its world and its pistol.
    void SetUp() override {
        WeaponArena::SetUp();
        text = world->Find("Canvas/AmmoText")->GetComponent<engine::Text>();
        pistol->UseWeaponAmmo = pistol->useWeaponReload = true;
    }

    // Sets the ammo up as a first equip does, and equips the pistol.
    void Arm(int Ammo, int ClipSize, bool FillClip = false) {
        pistol->weaponClipSize = ClipSize;
        pistol->weaponReloadFillClip = FillClip;
        pistol->weaponAmmoCount = Ammo;
        // Without this reset a second Arm in the same test would keep the old clip, as only a clip
        // of -1 is split. The settings are written before the equip because the split reads them.
        pistol->currentWeaponAmmoClipCount = -1;
        Run(controller->EquipWeapon(2, true));
    }

    std::pair<int, int> ClipAndReserve() const { return {pistol->currentWeaponAmmoClipCount, pistol->weaponAmmoCount}; }

    engine::Text* text = nullptr;
};

TEST_F(WeaponAmmo, TheFirstEquipSplitsTheAmmoIntoClipAndWholeClipsOfReserve) {
    struct Case {
        int ammo, clipSize;
        bool fillClip;
        int clip, reserve;
    };
    // The first and third rows differ only in the reload kind: the whole-clip weapon loads the odd
    // 10 rounds, the fill-clip weapon a full 30. The second row covers a remainder of zero, the
    // last two a total below one clip and no ammo.
    const Case cases[] = {{100, 30, false, 10, 90}, {100, 50, false, 50, 50}, {100, 30, true, 30, 70},
                          {4, 30, true, 4, 0},      {0, 30, false, 0, 0}};
    for (const Case& c : cases) {
        Arm(c.ammo, c.clipSize, c.fillClip);
        EXPECT_EQ(ClipAndReserve(), std::make_pair(c.clip, c.reserve)) << c.ammo << " / " << c.clipSize;
        // Switches to another weapon, so the next Arm equips the pistol anew.
        Run(controller->EquipWeapon(1, true));
    }
    Arm(100, 50);
    EXPECT_TRUE(text->enabled);
    EXPECT_EQ(text->text, "50 | 50");
}

TEST_F(WeaponAmmo, AnEmptiedClipReloadsItselfAfterTheReloadDuration) {
    Arm(100, 50);
    // Takes the clip from 50 to 0, which both requires a reload and starts it without a further
    // call.
    controller->AdjustCurrentEquippedWeaponAmmo(-50, false);
    EXPECT_TRUE(controller->CurrentEquippedWeaponReloadRequired());
    EXPECT_TRUE(controller->IsReloading());
    // Stops just short of the 1 s duration, where nothing may have moved yet. The next step
    // reaches 1.15 s, leaving room for the 0.1 s polling.
    world->StepSeconds(0.95f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(0, 50));
    world->StepSeconds(0.2f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(50, 0));
    EXPECT_FALSE(controller->CurrentEquippedWeaponReloadRequired());
    EXPECT_EQ(text->text, "50 | 0");
    EXPECT_TRUE(world->log().Contains("Reloading Pistol"));
}

TEST_F(WeaponAmmo, AWholeClipReloadGivesUpTheRoundsLeftAndAnInterruptedOneStillFires) {
    Arm(100, 30);
    // The split of 100 at 30 is 10 and 90, so 5 rounds remain in the clip. The reload discards
    // them and takes 30 from the reserve, giving 30 and 60.
    controller->AdjustCurrentEquippedWeaponAmmo(-5, false);
    Run(pistol->ReloadWeaponAmmo(hero));
    world->StepSeconds(1.15f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(30, 60));
    controller->AdjustCurrentEquippedWeaponAmmo(-25, false);
    Run(pistol->ReloadWeaponAmmo(hero));
    // Well inside the 1 s reload, so the unequip that follows interrupts it before any round has
    // moved.
    world->StepSeconds(0.3f);
    Run(controller->EquipWeapon(1, true));
    world->StepSeconds(0.2f);
    EXPECT_FALSE(pistol->weaponIsReloading) << "an unequip stops it within 0.1 s";
    EXPECT_EQ(ClipAndReserve(), std::make_pair(5, 60));
    EXPECT_FALSE(pistol->ReloadRequired()) << "5 rounds left still fire";
}

TEST_F(WeaponAmmo, AFillClipReloadAddsOneRoundAtATimeUntilFiringStopsIt) {
    Arm(13, 5, true);
    // The split is 5 and 8; two shots leave room for two rounds, so the reload is still going
    // after the first one arrives.
    controller->AdjustCurrentEquippedWeaponAmmo(-2, false);
    ASSERT_EQ(ClipAndReserve(), std::make_pair(3, 8));
    Run(pistol->ReloadWeaponAmmo(hero));
    world->StepSeconds(1.05f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(4, 7));
    // Asking is what interrupts the reload here, so this check cannot be dropped or moved without
    // changing the result below.
    EXPECT_FALSE(controller->CurrentEquippedWeaponReloadRequired()) << "rounds in the clip: firing asks it to stop";
    // Long enough for a second round to arrive, so an unchanged 4 and 7 shows that the reload
    // really stopped.
    world->StepSeconds(1.2f);
    EXPECT_FALSE(pistol->weaponIsReloading);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(4, 7));
    EXPECT_FALSE(pistol->weaponReloadRequired);
}

TEST_F(WeaponAmmo, AdjustmentsByIDGoToTheReserveAndSurplusIsKept) {
    Arm(100, 50);
    // The clip is already full at 50, and the 20 rounds raise the reserve from 50 to 70.
    controller->AdjustWeaponAmmo(2, 20);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(50, 70));
    // The clip would reach 170, so 120 rounds pass to the reserve: 70 + 120 = 190.
    controller->AdjustCurrentEquippedWeaponAmmo(120, false);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(50, 190)) << "the whole surplus, not its remainder";
    // A negative total is treated as zero and then split again, which empties the clip as well.
    controller->SetWeaponAmmo(2, -5);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(0, 0));
    EXPECT_FALSE(controller->CurrentEquippedWeaponHasAmmo());
}

TEST_F(WeaponAmmo, WithoutReloadingTheReserveCountsDownAndShowsAlone) {
    pistol->useWeaponReload = false;
    Arm(2, 50);
    // Three shots from two rounds: the last would reach -1 and is held at zero.
    for (int shot = 0; shot < 3; ++shot) controller->AdjustCurrentEquippedWeaponAmmo(-1, false);
    EXPECT_EQ(pistol->weaponAmmoCount, 0);
    EXPECT_EQ(text->text, "0");
    EXPECT_FALSE(controller->CurrentEquippedWeaponReloadRequired());
    // With ammunition switched off, HasAmmo is false even with 5 rounds in the reserve.
    pistol->UseWeaponAmmo = false;
    pistol->weaponAmmoCount = 5;
    EXPECT_FALSE(pistol->HasAmmo());
}

TEST_F(WeaponAmmo, DisablingTheControllerEndsAReloadUnderWay) {
    Arm(100, 50);
    controller->AdjustCurrentEquippedWeaponAmmo(-50, false);
    controller->StartCoroutine(pistol->ReloadWeaponAmmo(hero));
    pistol->useReloadWeaponAesthetics = true;
    world->StepSeconds(0.3f);
    ASSERT_TRUE(pistol->weaponIsReloading);
    controller->enabled = false;
    EXPECT_FALSE(pistol->weaponIsReloading);
    EXPECT_TRUE(pistol->weaponReloadRequired) << "the clip is still empty";
    // Longer than a whole reload, so a routine that had survived the disabling would have filled
    // the clip by now.
    world->StepSeconds(1.5f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(0, 50)) << "the routine left behind ended";
    controller->enabled = true;
    world->StepFrames(1);
    // A fresh reload must be accepted, which needs the reloading flag lowered when the controller
    // went off.
    Run(pistol->ReloadWeaponAmmo(hero));
    world->StepSeconds(1.15f);
    EXPECT_EQ(ClipAndReserve(), std::make_pair(50, 0)) << "reloads again";
}

}  // namespace
}  // namespace QORToolkit
