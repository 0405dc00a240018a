/*
 * Drives a controller and its weapons through whole scenarios and checks the outcome from outside:
 * which weapon is recorded, where its model sits, which abilities are enabled and what was logged.
 * The cases share the arena fixture, with sword, pistol and bow under IDs 1, 2 and 3 and the sword
 * in hand at the start. Switching takes simulated time, so a case starts an action, steps the
 * world by frames or seconds, and then reads the state. The recorded weapon, the model's place and
 * the weaponBeingToggled gate change at different moments, which is why they are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ability_group.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/controller/qor_weapon_test_scene.h"
#include "combat/core/qor_state_manager.h"
#include "engine/ui/raw_image.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using testing::WeaponArena;
using Press = QOR_Controller::ControllerButtonPressState;
using PressType = QOR_Controller::ControllerButtonPressType;

// The left hand target is compared with the grip's own transform, so this also covers the hand IK
// that equipping sets up, not just the model and the record.
TEST_F(WeaponArena, StartUpEquipsTheFirstEnabledWeaponAndHolstersTheRest) {
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword);
    EXPECT_EQ(Place(sword), "Hand");
    EXPECT_EQ(Place(pistol), "parked");
    EXPECT_EQ(LeftHandTarget(), world->Find("Hero/Grip")->transform());
    EXPECT_FALSE(controller->weaponBeingToggled);
}

// No weapon key is assigned here, so the answers come from the wheel axis alone: positive means
// next, negative means previous. Press and Hold must agree, because a wheel has no held state of
// its own.
TEST_F(WeaponArena, TheWheelCyclesWeaponsWhateverTheirKeysUnlessSwitchedOff) {
    platform::TouchInput::SetAxis("Mouse ScrollWheel", 1.0f);
    world->StepFrames(1);
    for (PressType type : {PressType::Press, PressType::Hold}) {
        EXPECT_TRUE(controller->ButtonPressed(Press::NextWeapon, type));
        EXPECT_FALSE(controller->ButtonPressed(Press::PreviousWeapon, type));
    }
    controller->cycleWeaponsUsingMouseScroll = false;
    EXPECT_FALSE(controller->ButtonPressed(Press::NextWeapon, PressType::Press));
    controller->cycleWeaponsUsingMouseScroll = true;
    platform::TouchInput::SetAxis("Mouse ScrollWheel", -1.0f);
    world->StepFrames(1);
    EXPECT_TRUE(controller->ButtonPressed(Press::PreviousWeapon, PressType::Press));
    platform::TouchInput::SetAxisZero("Mouse ScrollWheel");
}

TEST_F(WeaponArena, TheWatcherCyclesOnTheNextWeaponInput) {
    controller->nextWeapon = true;
    controller->nextWeaponKey = platform::KeyCode::Q;
    // The key has to be down while a frame runs, since the watcher reads input during its update.
    // Releasing it straight afterwards keeps the 2.1 seconds that follow from starting further
    // switches.
    platform::TouchInput::PressKey(platform::KeyCode::Q);
    world->StepFrames(1);
    platform::TouchInput::ReleaseKey(platform::KeyCode::Q);
    EXPECT_TRUE(controller->weaponBeingToggled);
    // A full switch has an unequip half and an equip half of about a second each, so 2.1 seconds
    // is just enough for both to finish.
    world->StepSeconds(2.1f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_EQ(Place(pistol), "Hand");
    EXPECT_EQ(Place(sword), "Back") << "shown at rest";
}

// Weapons A, B, C = Sword, Pistol, Bow; each case says which are enabled and which cycle.
TEST_F(WeaponArena, CyclingSkipsWeaponsThatAreDisabledOrDoNotCycle) {
    struct Case {
        const char* name;
        std::array<bool, 3> enabled;
        std::array<bool, 3> cycles;
        int from;
        bool next;
        int expected;  // -1: nothing happens
    };
    // In the first case the search from A passes the disabled B and stops at C. In the fourth, B
    // does not cycle and C is disabled, so the search comes round to A, which is equipped again
    // and logged. In the last, A does cycle, but with a single enabled weapon nothing is started
    // at all.
    const Case cases[] = {
        {"next from A skips a disabled B", {true, false, true}, {true, true, true}, 0, true, 2},
        {"next from C wraps to A", {true, false, true}, {true, true, true}, 2, true, 0},
        {"previous from A wraps to C", {true, false, true}, {true, true, true}, 0, false, 2},
        {"only the equipped one cycles", {true, true, false}, {true, false, true}, 0, true, 0},
        {"none cycles", {true, true, true}, {false, false, false}, 0, true, -1},
        {"one enabled weapon", {true, false, false}, {true, true, true}, 0, true, -1},
    };
    const WeaponPtr weapons[] = {sword, pistol, bow};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            weapons[i]->weaponEnabled = c.enabled[i];
            weapons[i]->enableWeaponOnCycle = c.cycles[i];
        }
        // Sets the record directly, without running a switch, so each case begins at its own
        // weapon whatever the case before it left behind.
        controller->CurrentEquippedWeapon(weapons[c.from]);
        // Without this, an "Equipping" line from an earlier case could satisfy or spoil the log
        // check of the present one.
        world->log().Clear();
        Run(c.next ? controller->EquipNextWeapon(true) : controller->EquipPreviousWeapon(true));
        // When nothing should happen, the expected weapon is the starting one, which also keeps -1
        // from being used as an index. The log check is then what tells "left alone" from
        // "equipped again", as the record is the same in both.
        const WeaponPtr expected = weapons[c.expected < 0 ? c.from : c.expected];
        EXPECT_EQ(controller->CurrentEquippedWeapon(), expected) << c.name;
        EXPECT_EQ(world->log().Contains("Hero Equipping " + expected->weaponName), c.expected >= 0) << c.name;
        EXPECT_FALSE(controller->weaponBeingToggled) << c.name;
    }
}

// The checks fall at 0.5, 1.5 and 2.5 seconds: in the unequip half, in the equip half and after
// the end. The refused requests are dropped and not queued, so the bow must still be parked and
// unlogged when the switch is over.
TEST_F(WeaponArena, ARequestDuringASwitchIsRefusedAndTheFirstWeaponEndsInHand) {
    Run(controller->EquipWeapon(pistol));
    world->StepSeconds(0.5f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword) << "unequipping: the sword is still in hand";
    Run(controller->EquipWeapon("Bow", false));
    Run(controller->UnEquipCurrentEquippedWeapon(false));
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword) << "a refused unequip keeps the record";
    world->StepSeconds(1.0f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol) << "recorded once its equip starts";
    EXPECT_TRUE(controller->weaponBeingToggled) << "the gate is held for both halves";
    world->StepSeconds(1.0f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_EQ(Place(pistol), "Hand");
    EXPECT_EQ(Place(bow), "parked");
    EXPECT_FALSE(controller->weaponBeingToggled);
    EXPECT_EQ(world->log().Count("Hero Equipping Bow"), 0);
}

// In idle mode the record and the models part company: the pistol is recorded at once while the
// sword's model stays in the hand. The 2.5 seconds are longer than a normal switch, so a model
// that moved late would be noticed.
TEST_F(WeaponArena, EquippingInIdleModeRecordsTheWeaponAndLeavesTheRestToTheIdleSwitch) {
    controller->inIdleMode = true;
    Run(controller->EquipWeapon(2, false));
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_FALSE(controller->weaponBeingToggled) << "weapon input works again";
    world->StepSeconds(2.5f);
    EXPECT_EQ(Place(pistol), "parked") << "the idle switch brings it to hand";
    EXPECT_EQ(Place(sword), "Hand");
    EXPECT_FALSE(world->log().Contains("Hero Equipping Pistol"));
}

TEST_F(WeaponArena, AQuickToggleSetsTheParameterButPlaysNoClipAndMovesModelsAtOnce) {
    auto* draw = engine::Resources::Load<engine::AnimationClip>("DrawClip");
    // Both rounds expect the parameter to be 1 and then fall back to 0. They differ in the clip,
    // which runs just in the slow round, and in when the model moves.
    for (const bool quick : {true, false}) {
        pistol->weaponEnableAnimationRunnerClip.Set(draw);
        pistol->weaponEnableAnimatorParameter = "Aim";
        pistol->weaponEnableAnimatorOnValue = "1";
        pistol->weaponEnableAnimatorOffValue = "0";
        pistol->weaponEnableAnimatorDuration = 2.0f;
        pistol->useWeaponEquipAnimations = true;
        Run(controller->EquipWeapon(2, quick));
        EXPECT_EQ(Place(pistol), quick ? "Hand" : "parked") << quick;
        // The slow switch first spends about a second putting the sword away. The pistol's
        // parameter and clip start after that, so reading them earlier would find neither.
        if (!quick) world->StepSeconds(1.05f);
        EXPECT_EQ(animator->GetFloat("Aim"), 1.0f) << quick;
        EXPECT_EQ(hero->animationRunner()->IsAnimationRunning(draw), !quick) << quick;
        // Slightly longer than the 2 second animator duration, so the off value has been written
        // by now.
        world->StepSeconds(2.1f);
        EXPECT_EQ(animator->GetFloat("Aim"), 0.0f) << quick;
        // Puts the sword back in hand, so that the second round also starts with a weapon to
        // unequip.
        Run(controller->EquipWeapon(1, true));
    }
}

TEST_F(WeaponArena, AnAbilityListedForDisablingStaysDisabledWhenAllOthersAreEnabled) {
    // Everything starts disabled, so finding ability 1 enabled later proves that the handler
    // turned it on, and finding the listed ones disabled proves that the sweep over the others
    // passed them by.
    for (int id : {1, 2, 12}) controller->DisableAbility(id);
    pistol->disableAbilitiesWhenEquipped = true;
    pistol->disableAbilityIDs = {2};
    pistol->disableAbilityStrings = {"Volley"};
    pistol->enableAllOtherAbilitiesNotListed = true;
    pistol->AbilitiesToggleHandler(hero, WeaponState::Equip);
    EXPECT_TRUE(controller->IsAbilityEnabled(1));
    EXPECT_FALSE(controller->IsAbilityEnabled(2));
    EXPECT_FALSE(controller->IsAbilityEnabled("Volley"));
}

// Equipping the sword sorts abilities into three kinds: its own go on, those linked to another
// weapon go off, and those linked to none are left as they were. Here these are 1, 2 and 12.
TEST_F(WeaponArena, EquippingEnablesItsAbilitiesAndThoseOfOtherWeaponsGoOff) {
    sword->enableAbilitiesWhenEquipped = true;
    sword->enableAbilityStrings = {"Slash"};
    pistol->enableAbilityStrings = {"2"};
    sword->AbilitiesToggleHandler(hero, WeaponState::Equip);
    EXPECT_TRUE(controller->IsAbilityEnabled(1));
    EXPECT_FALSE(controller->IsAbilityEnabled(2)) << "linked to the pistol by its ID as text";
    EXPECT_TRUE(controller->IsAbilityEnabled(12)) << "linked to no weapon";
    sword->AbilitiesToggleHandler(hero, WeaponState::UnEquip);
    EXPECT_TRUE(controller->IsAbilityEnabled(1)) << "unequipping leaves abilities alone";
}

// Either match is enough. ID 4 is listed whatever its name, while ID 9 has to match by name: "
// fire " and "Fire  " both become "FIRE" before they are compared.
TEST_F(WeaponArena, GroupsAreListedByIDOrByTrimmedUpperCasedName) {
    struct Case {
        int id;
        const char* name;
        bool listed;
    };
    const Case cases[] = {{4, "Anything", true}, {9, " fire ", true}, {9, "FIRE", true}, {9, "Ice", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Weapon::GroupListed(c.id, c.name, {4}, {"Fire  "}), c.listed) << c.id << " " << c.name;
}

// Three display states are told apart: a weapon with an icon shows at alpha 0.7, a weapon without
// one keeps the image but at alpha 0, and no weapon at all disables the image component.
TEST_F(WeaponArena, TheWeaponImageShowsTheIconAtAlpha07AndHidesOnUnequip) {
    auto* image = world->Find("Canvas/WeaponImage")->GetComponent<engine::RawImage>();
    EXPECT_TRUE(image->enabled);
    EXPECT_EQ(image->texture, "SwordIcon");
    EXPECT_FLOAT_EQ(image->color.a, 0.7f);
    Run(controller->EquipWeapon(2, true));
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "no icon";
    Run(controller->UnEquipCurrentEquippedWeapon(true));
    EXPECT_FALSE(image->enabled);
    EXPECT_EQ(image->texture, "");
    EXPECT_EQ(controller->CurrentEquippedWeapon(), nullptr);
}

// No weapon has ID 42, so set-up falls back to list order. The sword would come first but is
// disabled, which leaves the pistol.
TEST_F(WeaponArena, SetUpWithAnUnknownIDEquipsTheFirstEnabledWeapon) {
    sword->weaponEnabled = false;
    Run(controller->SetupWeapons(42, true));
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_EQ(Place(pistol), "Hand");
}

// The replacement is in place after one frame, not after the two halves of a normal switch. The
// return value tells whether the name was found, so "Axe" gives false.
TEST_F(WeaponArena, DisablingTheEquippedWeaponEquipsTheFirstOther) {
    EXPECT_TRUE(controller->DisableWeapon("Sword"));
    world->StepFrames(1);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_EQ(Place(sword), "parked");
    EXPECT_FALSE(controller->DisableWeapon("Axe"));
    controller->ToggleWeaponEnableState("Sword");
    world->StepFrames(1);
    EXPECT_TRUE(controller->IsWeaponEnabled(1));
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol) << "enabling without equipping";
}

// With the bow given the sword's ID, turning the name into an ID and searching again by that ID
// could reach the sword instead. The toggle has to keep to the weapon it found by name.
TEST_F(WeaponArena, TogglingByNameActsOnTheNamedWeaponWhenIDsAreShared) {
    bow->weaponID = sword->weaponID;
    controller->ToggleWeaponEnableState("Bow");
    world->StepFrames(1);
    EXPECT_FALSE(bow->weaponEnabled);
    EXPECT_TRUE(sword->weaponEnabled);
}

// Arena in which the sword can be dropped with the G key and leaves a drop object behind. Each
// test changes the drop action, duration or ammo it is about before pressing the key.
class Drops : public WeaponArena {
protected:
    void SetUp() override {
        // The base set-up goes first, so the drop settings below are written onto the finished
        // arena.
        WeaponArena::SetUp();
        controller->allowWeaponDrop = true;
        controller->weaponDropKey = platform::KeyCode::G;
        sword->enableWeaponDrop = true;
        sword->useWeaponDropObject = true;
    }

    // Holds the key for one frame and releases it without stepping another, so the checks after a
    // call see the state right after the frame that handled the drop.
    void PressDrop() {
        platform::TouchInput::PressKey(platform::KeyCode::G);
        world->StepFrames(1);
        platform::TouchInput::ReleaseKey(platform::KeyCode::G);
    }
};

TEST_F(Drops, OneEnabledWeaponWithTheCountRestrictionIsNotDropped) {
    pistol->weaponEnabled = bow->weaponEnabled = false;
    PressDrop();
    // Time passes before the checks so that a drop or follow-up equip that came late would also be
    // caught.
    world->StepSeconds(0.5f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword);
    EXPECT_TRUE(sword->weaponEnabled);
}

// The steps bracket the delay: at 0.08 seconds the gate is still free, and at 0.13 it is held, so
// the next equip began in between. With frames much longer than these steps the bracket would no
// longer prove anything.
TEST_F(Drops, ADropOfDuration0EquipsTheNextWeaponATenthOfASecondLater) {
    sword->weaponDropDuration = 0.0f;
    PressDrop();
    EXPECT_EQ(controller->CurrentEquippedWeapon(), nullptr);
    EXPECT_FALSE(sword->weaponEnabled);
    EXPECT_EQ(Place(sword), "parked");
    EXPECT_EQ(LeftHandTarget(), nullptr) << "hand IK removed";
    EXPECT_TRUE(sword->weaponDropObjectPool->activeInHierarchy());
    world->StepSeconds(0.08f);
    EXPECT_FALSE(controller->weaponBeingToggled);
    world->StepSeconds(0.05f);
    EXPECT_TRUE(controller->weaponBeingToggled) << "the next weapon comes 0.1 s after the drop";
    world->StepSeconds(2.1f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
}

TEST_F(Drops, ADropWithoutActionStillPutsTheWeaponAwayBeforeTheNextEquip) {
    // With this action the sword stays enabled, so it is itself a candidate for the next equip.
    // Its model must still leave the hand first, or two models could end up there.
    sword->weaponDropAction = Weapon::WeaponDropAction::None;
    bow->weaponEnabled = false;
    PressDrop();
    EXPECT_TRUE(sword->weaponEnabled);
    EXPECT_EQ(Place(sword), "parked");
    EXPECT_EQ(LeftHandTarget(), nullptr);
    world->StepSeconds(1.1f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword) << "the first that cycles, the same weapon";
    world->StepSeconds(1.1f);
    EXPECT_EQ(Place(sword), "Hand");
    EXPECT_EQ(Place(pistol), "parked") << "one model in hand";
}

// The action None keeps the sword enabled, so it returns to hand and can be dropped twice. The
// first object must then survive as a separate one, neither reused nor hidden by the second drop.
TEST_F(Drops, TheDropObjectStaysInTheWorldAndASecondDropMakesANewOne) {
    sword->weaponDropAction = Weapon::WeaponDropAction::None;
    sword->updateWeaponDropAmmo = true;
    sword->weaponAmmoCount = 30;
    PressDrop();
    world->StepFrames(1);
    engine::GameObject* first = sword->weaponDropObjectPool.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->GetComponent<QOR_WeaponPickUp>()->ammoAmount, 30) << "reserve plus an unset clip as 0";
    world->StepSeconds(2.5f);
    // A drop acts on the equipped weapon, so the second one means nothing unless the sword is
    // back. The test stops here if it is not.
    ASSERT_EQ(controller->CurrentEquippedWeapon(), sword);
    PressDrop();
    world->StepFrames(1);
    EXPECT_NE(sword->weaponDropObjectPool.get(), first);
    EXPECT_TRUE(first->activeInHierarchy()) << "the old one lies where it fell";
}

TEST_F(Drops, ADropActsOnItsAbilitiesByParsedIDAndName) {
    // One entry is an ID written as text and the other a name; the drop must resolve both. Ability
    // 2 is on no list of the sword and must stay enabled.
    sword->enableAbilityStrings = {"12", "Slash"};
    PressDrop();
    EXPECT_FALSE(controller->IsAbilityEnabled(12));
    EXPECT_FALSE(controller->IsAbilityEnabled("Slash"));
    EXPECT_TRUE(controller->IsAbilityEnabled(2));
    Run(controller->EquipWeapon(2, true));
    world->StepSeconds(0.5f);
    pistol->enableWeaponDrop = true;
    // The sword's drop just disabled its abilities. With this action the weapon and its listed
    // abilities are removed altogether, so looking them up finds nothing.
    pistol->weaponDropAction = Weapon::WeaponDropAction::DeleteWeapon;
    pistol->enableAbilityStrings = {"2"};
    PressDrop();
    EXPECT_EQ(controller->FindAbility(2), nullptr) << "deleted by ID";
    EXPECT_EQ(controller->FindWeapon(2), nullptr);
}

TEST_F(WeaponArena, DeletingTheEquippedWeaponClearsTheRecordAndItsModels) {
    // Taken before the deletion as a weak handle, which turns empty once the object is destroyed.
    // A raw pointer could not show that.
    engine::Ref<engine::GameObject> model = Model(sword);
    controller->DeleteWeapon("Sword");
    world->StepFrames(1);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), nullptr);
    EXPECT_EQ(controller->FindWeapon(1), nullptr);
    EXPECT_FALSE(model) << "destroyed, not left for pools that no longer see it";
    controller->DeleteWeapon(2);
    controller->DeleteWeapon(3);
    EXPECT_TRUE(controller->CurrentWeapons().empty()) << "stays empty";
}

// Each optional piece is taken away in turn: the model, the object behind the IK tag and the GUI
// image. The equip must still finish and free the gate, because a switch that broke off halfway
// would block later weapon input.
TEST_F(WeaponArena, MissingModelsTargetsAndDisplaysAreSkipped) {
    pistol->weaponGraphics.front().weaponObjMainGraphic = {};
    pistol->weaponGraphics.front().ClearGraphicObject();
    pistol->weaponRightHandIKTargetType = Weapon::WeaponIKTargetType::OnSelfTag;
    pistol->weaponRightHandIKOnTag = "NoSuchTag";
    controller->weaponImageGUI = {};
    Run(controller->EquipWeapon(2, true));
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    EXPECT_FALSE(controller->weaponBeingToggled);
    EXPECT_FALSE(world->log().Contains("Exception"));
}

TEST_F(WeaponArena, WeaponLookUpsByIDAndName) {
    EXPECT_EQ(controller->GetWeaponDetails(1), (DetailMap{{"Name", "Sword"}, {"ID", "1"}, {"Description", " "}}));
    EXPECT_TRUE(controller->GetWeaponDetails("Axe").empty());
    EXPECT_EQ(controller->GetWeaponIcon(1), "SwordIcon");
    EXPECT_EQ(controller->NoOfEnabledWeapons(), 3);
    EXPECT_EQ(controller->FindWeapon("sword"), nullptr) << "names match exactly";
    sword->weaponEnableKey = platform::KeyCode::Alpha5;
    EXPECT_EQ(controller->GetWeaponEquipKey(1), "") << "not equipped on input";
    // The key was already set above, but it is reported only when the weapon may be equipped on
    // input.
    sword->enableWeaponOnInput = true;
    EXPECT_EQ(controller->GetWeaponEquipKey("Sword"), "Alpha5");
    EXPECT_TRUE(sword->IsCurrentlyEquippedBy(hero));
}

TEST_F(WeaponArena, AbilityEffectsApplyAsAHitAndCooldownsReadThroughTheController) {
    auto* dummy = world->Find("Dummy");
    const AbilityPtr slash = controller->FindAbility(1);
    auto effect = std::make_shared<Effect>();
    effect->effectName = "AdjustHealth";
    effect->potency = -40.0f;
    // The effect is added to the ability before the frame step, so it is in place when the
    // controller applies ability 1 to the dummy.
    slash->effects.push_back(effect);
    world->StepFrames(1);
    controller->ApplyAbilitiesEffects(1, dummy, false);
    world->StepSeconds(0.2f);
    // The expected value allows for one application of -40; a second would leave 420.
    EXPECT_EQ(dummy->GetComponent<QOR_StateManager>()->currentHealth(), 460.0f);
    EXPECT_EQ(controller->GetAbilityRemainingCooldown("Nothing", true), 0.0f);
    EXPECT_EQ(controller->GetAbilityRemainingCooldown(1, false), 0.0f) << "not cast";
}

}  // namespace
}  // namespace QORToolkit
