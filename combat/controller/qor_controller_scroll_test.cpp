/*
 * Exercises the scroll abilities of one controller in a scene loaded from JSON, through simulated
 * keys, calls on its entity and routines started directly. Loading lets the start-up finish and
 * then empties the event record, so a test begins with Fire current and sees only the changes it
 * causes. Equipping runs as coroutines, so the tests step the world before they check what a swap
 * has done. The checks read the current ability, the linked groups' state and the order of the
 * recorded set and unset events.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// Four scroll spells, Off disabled between Fire and Ice; each has a quick key. The Frost group
// follows Ice, Heat follows Fire.
constexpr const char* kLibrary = R"({"name": "Library", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_Controller", "allowAbilitiesToRandomlySwapPositions": false,
    "nextScrollKey": "E", "previousScrollKey": "Q",
    "AbilityGroups": [
      {"groupID": 1, "groupName": "Frost", "enableOnScrollAbilitiesEnabled": true,
       "disableOnScrollAbilitiesDisabled": true, "enableOnScrollAbilityIDsActivated": [3]},
      {"groupID": 2, "groupName": "Heat", "enableOnScrollAbilitiesEnabled": true,
       "disableOnScrollAbilitiesDisabled": true, "enableOnScrollAbilityIDsActivated": [1]}],
    "Abilities": [
      {"name": "Fire", "abilityID": 1, "abilityType": "RayCast", "scrollAbility": true, "scrollQuickKey": "Alpha1",
       "scrollSetUnsetRaiseEvent": true},
      {"name": "Off", "abilityID": 2, "abilityType": "RayCast", "scrollAbility": true, "abilityEnabled": false,
       "scrollQuickKey": "Alpha2", "scrollSetUnsetRaiseEvent": true},
      {"name": "Ice", "abilityID": 3, "abilityType": "RayCast", "scrollAbility": true, "scrollQuickKey": "Alpha3",
       "scrollSetUnsetRaiseEvent": true},
      {"name": "Wind", "abilityID": 4, "abilityType": "RayCast", "scrollAbility": true, "scrollQuickKey": "Alpha4",
       "scrollSetUnsetRaiseEvent": true},
      {"name": "Punch", "abilityID": 5, "abilityType": "RayCast", "key": "P"}]}]}]})";

// GoogleTest builds a new fixture for each test, so flags or groups changed in one test do not
// reach the next.
class ScrollAbilityTest : public ::testing::Test {
protected:
    void SetUp() override { Load(kLibrary); }

    // Also called a second time by a test that needs another scene; controller and hero are then
    // looked up again, so pointers kept from before the call must not be used.
    void Load(const std::string& Scene) {
        ASSERT_TRUE(world.LoadSceneJson(Scene));
        world.StepFrames(1);
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        // Each event adds the name, a sign and a space, so a swap from Ice to Wind reads "Ice-
        // Wind+ ". The trailing space is part of the expected strings.
        controller->onScrollAbilitySetAndUnset.Subscribe(
            [this](int, std::string name, bool set) { changes += name + (set ? "+" : "-") + " "; });
        // Start-up takes every scroll ability down and sets one up; waiting here before the clear
        // keeps those events out of the test's record.
        world.StepSeconds(1.5f);
        changes.clear();
    }

    // The key is down for a single frame, so one call asks for one step. The half second
    // afterwards gives the started swap time to finish.
    void Press(KeyCode Key) {
        TouchInput::PressKey(Key);
        world.StepFrames(1);
        TouchInput::ReleaseKey(Key);
        world.StepSeconds(0.5f);
    }

    // Only starts the routine; the caller has to step the world before checking its effect.
    void Run(engine::Routine Routine) { controller->StartCoroutine(std::move(Routine)); }

    // Gives "none" when nothing is current, so a failed comparison prints a name and no null
    // pointer is followed.
    std::string Current() {
        const AbilityPtr current = controller->CurrentScrollAbility();
        return current ? current->name : "none";
    }

    // The ID must exist in the scene, here 1 or 2, because the result of the lookup is used
    // without a null check.
    bool GroupOn(int ID) { return controller->FindAbilityGroup(ID)->groupEnabled; }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
    std::string changes;
};

TEST_F(ScrollAbilityTest, StartUpSetsUpTheFirstEnabledOneAndItsLinkedGroupOnce) {
    EXPECT_EQ(Current(), "Fire");
    // Fire, Ice and Wind count; Off is disabled and Punch is not a scroll ability.
    EXPECT_EQ(hero->ScrollAbilityCount(), 3);
    EXPECT_TRUE(GroupOn(2));
    // Frost lists only ID 3, and the current ability is ID 1.
    EXPECT_FALSE(GroupOn(1));
    // The scene gives no activation key, so the input type stays Key and the key stays None. With
    // the type set to Button, the button's name is returned instead.
    EXPECT_EQ(hero->GetScrollAbilityActivationKey(), "None");
    controller->activateCurrentScrollAbilityInputType = InputType::Button;
    controller->activateCurrentScrollAbilityButton = "Fire1";
    EXPECT_EQ(hero->GetScrollAbilityActivationKey(), "Fire1");
}

TEST_F(ScrollAbilityTest, NextAndPreviousWrapAndSkipTheDisabledOne) {
    controller->AbilityGroups.clear();  // their switching sets every scroll ability up again
    hero->EquipScrollAbilityByName("Ice");
    world.StepSeconds(0.5f);
    ASSERT_EQ(Current(), "Ice");
    // Drops the events of the move from Fire to Ice, so the record starts with the first key
    // press.
    changes.clear();
    // The list has five entries, Punch included, and the index wraps over all of them. E from Wind
    // (3) tries 4, Punch, then 5, which wraps to 0, Fire. Q from Fire tries -1, which wraps to 4,
    // Punch, then -2, which wraps to 3, Wind. Q from Ice (2) passes Off at 1 and ends at Fire.
    const std::vector<std::pair<KeyCode, const char*>> steps = {
        {KeyCode::E, "Wind"}, {KeyCode::E, "Fire"}, {KeyCode::Q, "Wind"}, {KeyCode::Q, "Ice"}, {KeyCode::Q, "Fire"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Current(), expected) << platform::KeyCodeName(key);
    }
    EXPECT_EQ(changes, "Ice- Wind+ Wind- Fire+ Fire- Wind+ Wind- Ice+ Ice- Fire+ ") << "down before up";
}

// The take-down runs with the new one current, so it switches off the new one's groups, which
// the set-up then switches on; the old one's groups stay.
TEST_F(ScrollAbilityTest, LinkedGroupsFollowTheAbilityCurrentAtTheSwitch) {
    // Ice is already current when Fire is taken down, so only groups listing ID 3 are looked at.
    // Frost is still off and is skipped, then the set-up of Ice switches it on. Heat lists ID 1
    // and is touched by neither pass.
    hero->EquipScrollAbilityByID(3);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(GroupOn(1));
    EXPECT_TRUE(GroupOn(2)) << "Fire's group is left as it was";
    // Here no new ability takes over: Ice is both the one taken down and the current one, so its
    // own group goes off.
    Run(controller->ToggleIdleMode(true, true));
    world.StepSeconds(0.5f);
    EXPECT_FALSE(GroupOn(1)) << "taking Ice down in idle mode";
    EXPECT_TRUE(GroupOn(2));
}

// Covers three ways to fail the check made before a jump starts: ID 2 is disabled, ID 5 is not a
// scroll ability and the name "Nobody" finds nothing. The quick key of a disabled ability is
// passed over in the same way.
TEST_F(ScrollAbilityTest, RequestsForMissingDisabledOrNonScrollAbilitiesAreIgnored) {
    hero->EquipScrollAbilityByID(2);
    hero->EquipScrollAbilityByID(5);
    hero->EquipScrollAbilityByName("Nobody");
    Press(KeyCode::Alpha2);
    EXPECT_EQ(Current(), "Fire");
    EXPECT_EQ(changes, "");
    // Goes from Fire straight to Wind, without stopping at Ice, which lies between them.
    Press(KeyCode::Alpha4);
    EXPECT_EQ(Current(), "Wind") << "a quick key jumps";
}

TEST_F(ScrollAbilityTest, WithOneEnabledNothingIsTakenDown) {
    // The flags are written directly, so no disabling code runs and nothing is recorded before the
    // key presses.
    controller->FindAbility(3)->abilityEnabled = false;
    controller->FindAbility(4)->abilityEnabled = false;
    // A step returns early when at most one scroll ability is enabled. Without that check the
    // search would go round the list back to Fire and record "Fire- Fire+ ".
    Press(KeyCode::E);
    Press(KeyCode::Q);
    EXPECT_EQ(Current(), "Fire");
    EXPECT_EQ(changes, "");
}

TEST_F(ScrollAbilityTest, DisablingTheCurrentOneHandsOverUntilItIsTheLast) {
    // Three are enabled, fewer than the four asked for, so the call returns before it disables
    // anything.
    hero->DisableCurrentScrollAbility(true, 4);
    EXPECT_TRUE(controller->FindAbility(1)->abilityEnabled) << "fewer enabled than asked";
    // With the flag false the number is ignored. Fire hands over to Ice because Off, the next in
    // the list, is disabled.
    hero->DisableCurrentScrollAbility(false, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Ice");
    hero->DisableCurrentScrollAbility(false, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Wind");
    // Wind is the only one still enabled, so there is nothing to hand over to and the current
    // ability ends up being a disabled one.
    hero->DisableCurrentScrollAbility(false, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Wind") << "the last stays current, disabled";
    EXPECT_FALSE(controller->FindAbility(4)->abilityEnabled);
    EXPECT_EQ(hero->ScrollAbilityCount(), 0);
}

TEST_F(ScrollAbilityTest, SwapKeepsOrDisablesTheOldOneAfterTheEquip) {
    // Off can be swapped in because it is disabled: the swap enables the new ability itself and
    // returns at once for one that is already enabled.
    hero->SwapCurrentScrollAbility(2, false, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Off");
    EXPECT_TRUE(controller->FindAbility(1)->abilityEnabled) << "flag off: the old one stays";
    // Fire has to be disabled again, or the next swap would return without doing anything.
    controller->FindAbility(1)->abilityEnabled = false;
    // The count is taken before Fire is enabled: Off, Ice and Wind make 3, which meets the minimum
    // of 2, so Off is disabled once Fire has been equipped.
    hero->SwapCurrentScrollAbility(1, true, 2);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Current(), "Fire");
    EXPECT_FALSE(controller->FindAbility(2)->abilityEnabled) << "flag on: disabled after the equip";
    // No time is stepped because the call returns at its first check and starts no routine.
    hero->SwapCurrentScrollAbility(3, true, 1);
    EXPECT_EQ(Current(), "Fire") << "already enabled: nothing";
}

TEST_F(ScrollAbilityTest, ASetUpInIdleModeLeavesTheChosenOneDown) {
    std::string scene = kLibrary;
    // Replacing zero characters inserts the text in front of the key, which makes idle mode one
    // more field of the controller.
    scene.replace(scene.find("\"nextScrollKey\""), 0, "\"inIdleMode\": true, ");
    world.StepFrames(1);
    changes.clear();
    Load(scene);
    // The set-up still chooses the first enabled ability as current, but in idle mode it runs the
    // take-down in place of the set-up, so Heat is not switched on.
    EXPECT_EQ(Current(), "Fire");
    EXPECT_FALSE(GroupOn(2));
    Run(controller->ToggleIdleMode(false, true));
    world.StepSeconds(0.5f);
    // "Fire+ " has six characters; with a shorter record the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(changes.size(), 6u);
    // Only the last event is compared, because switching Heat on sets the scroll abilities up
    // again and can record further events before it.
    EXPECT_EQ(changes.substr(changes.size() - 6), "Fire+ ") << changes;
    EXPECT_TRUE(GroupOn(2));
}

}  // namespace
}  // namespace QORToolkit
