/*
 * Drives the hero with key presses and whole frames, then checks camera states, ammunition,
 * animator values and whether weapon objects are active. Each test loads its own world and arms
 * the hero by setting a weapon field on a manager. Frames are stepped between an input and the
 * check that depends on it.
 */
#include "platform/third_person/shooter_melee_input.h"

#include <gtest/gtest.h>

#include "platform/third_person/draw_hide_weapons.h"
#include "platform/third_person/hero_test_world.h"

namespace third_person {
namespace {

using platform::KeyCode;
using platform::TouchInput;
using testing::HeroWorld;

// Goes into Load's object list, hence no outer brackets. Two rounds in a clip of five let one test
// see both the empty clip and the refill.
constexpr const char* kWeapons = R"(
    {"name": "Gun", "components": [{"type": "ShooterWeapon", "ammo": 2, "clipSize": 5}]},
    {"name": "Sniper", "components": [{"type": "ShooterWeapon", "customAimCameraState": "FreeFlyingAiming"}]},
    {"name": "Sword", "components": [{"type": "MeleeWeapon", "attackID": 3}]})";

TEST(ShooterMeleeInput, AimsWithTheWeaponsCameraStateAndShootsItsAmmunition) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kWeapons)) << w.world.log().Dump();
    ShooterMeleeInput& input = w.input();
    auto* gun = w.world.Find("Gun")->GetComponent<ShooterWeapon>();
    w.hero()->GetComponent<ShooterManager>()->rWeapon = gun;

    // Held almost to the end of the test, since shots are taken only while the aim button is down.
    TouchInput::PressKey(KeyCode::Mouse1);
    w.world.StepFrames(2);
    EXPECT_TRUE(input.isAimingByInput);
    EXPECT_EQ(w.camera().currentStateName(), "Aiming");
    w.Tap(KeyCode::Mouse0);
    w.Tap(KeyCode::Mouse0);
    w.Tap(KeyCode::Mouse0);
    EXPECT_EQ(gun->ammo, 0) << "two shots, then an empty clip";
    w.Tap(KeyCode::R);
    EXPECT_EQ(gun->ammo, 5);

    // Crouching outlasts the tap, so a second tap is needed to stand up again.
    w.Tap(KeyCode::C);
    w.world.StepFrames(1);
    EXPECT_EQ(w.camera().currentStateName(), "CrouchingAiming");
    w.Tap(KeyCode::C);
    // The sniper names its own aiming state, which has to replace the general one.
    w.hero()->GetComponent<ShooterManager>()->rWeapon = w.world.Find("Sniper")->GetComponent<ShooterWeapon>();
    w.world.StepFrames(1);
    EXPECT_EQ(w.camera().currentStateName(), "FreeFlyingAiming");

    // The aim button is still down here, so it is the lock that ends aiming and sends the camera
    // back to its default state.
    input.SetLockShooterInput(true);
    w.world.StepFrames(1);
    EXPECT_FALSE(input.isAimingByInput);
    EXPECT_EQ(w.camera().currentStateName(), "Default");
    TouchInput::ReleaseKey(KeyCode::Mouse1);
}

TEST(ShooterMeleeInput, MeleeAttacksBlockAndTheMeleeLock) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kWeapons));
    ShooterMeleeInput& input = w.input();
    // With a sword and no gun in hand, Mouse0 and Mouse1 mean attack and block.
    w.hero()->GetComponent<MeleeManager>()->rightWeapon = w.world.Find("Sword")->GetComponent<MeleeWeapon>();

    w.Tap(KeyCode::Mouse0);
    EXPECT_TRUE(input.isAttacking);
    EXPECT_EQ(w.animator().GetInteger("AttackID"), 3);
    // The trigger only asks for a transition; these frames give the animator time to reach the
    // attack state.
    w.world.StepFrames(10);
    EXPECT_TRUE(w.animator().GetCurrentAnimatorStateInfo(0).IsTag("Attack"));

    TouchInput::PressKey(KeyCode::Mouse1);
    w.world.StepFrames(1);
    EXPECT_TRUE(input.isBlocking);
    EXPECT_TRUE(w.animator().GetBool("IsBlocking"));
    input.SetLockMeleeInput(true);
    // The lock has already ended the block; this frame shows that the button, still held, does not
    // start it again.
    w.world.StepFrames(1);
    EXPECT_FALSE(input.isBlocking);
    EXPECT_FALSE(w.animator().GetBool("IsBlocking"));
    TouchInput::ReleaseKey(KeyCode::Mouse1);
    TouchInput::SetAxis("Vertical", 1.0f);
    w.world.StepSeconds(1.0f);
    EXPECT_GT(w.position().z, 1.0f) << "the melee lock leaves walking alone";
}

TEST(DrawHideWeapons, HidesAndDrawsTheWeaponsInHand) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(kWeapons));
    engine::GameObject* sword = w.world.Find("Sword");
    w.hero()->GetComponent<MeleeManager>()->rightWeapon = sword->GetComponent<MeleeWeapon>();
    auto& hider = *w.hero()->GetComponent<DrawHideWeapons>();
    // While the sword is in hand and visible, there is nothing to draw.
    EXPECT_FALSE(hider.CanDrawWeapons());
    hider.HideWeapons();
    EXPECT_TRUE(hider.weaponsHidden());
    EXPECT_FALSE(sword->activeSelf());
    // An inactive sword no longer counts as the attacking weapon.
    EXPECT_EQ(w.hero()->GetComponent<MeleeManager>()->CurrentActiveAttackWeapon(), nullptr);
    hider.DrawWeapons(true);
    EXPECT_TRUE(sword->activeSelf());
}

}  // namespace
}  // namespace third_person
