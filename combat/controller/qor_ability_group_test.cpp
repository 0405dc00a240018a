/*
 * Drives two groups on a test character through toggles, points, keys and timed waits, then checks
 * the groups, their members and the equipped weapon. Toggles go through the character, and their
 * effects are read after the world has been stepped, since the work runs in hosted routines. Timed
 * checks sit just before and just after the moment a change is due. The fixture switches the
 * members off first, so finding one on later shows that the group did it.
 */
#include "combat/controller/qor_ability_group.h"

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_weapon_test_scene.h"
#include "engine/core/object_api.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// The armoury with two groups: Rage (Slash and the Bow, named with odd case and blanks) and
// Calm (Shoot, by ID). Both start off, and so do their members.
class AbilityGroupTest : public testing::WeaponArena {
protected:
    void SetUp() override {
        // The base set-up comes first because the controller and the bow used below belong to it.
        WeaponArena::SetUp();
        rage = AddGroup(5, "RAGE");
        calm = AddGroup(6, "Calm");
        Assign(controller->FindAbility("Slash"), {}, {" rage "});
        Assign(controller->FindAbility("Shoot"), {6}, {});
        bow->allowWeaponGroupAssignment = true;
        bow->assignedGroupIDs = {5};
        bow->weaponEnabled = false;
    }

    AbilityGroupPtr AddGroup(int ID, const std::string& Name) {
        auto group = std::make_shared<AbilityGroup>();
        group->groupID = ID;
        group->groupName = Name;
        // The controller and the test share the same group object, so settings changed in a test
        // apply to the running character.
        controller->AbilityGroups.push_back(group);
        return group;
    }

    static void Assign(const AbilityPtr& Ability, std::vector<int> IDs, std::vector<std::string> Names) {
        Ability->allowAbilityGroupAssignment = true;
        Ability->assignedAbilityGroupIDs = std::move(IDs);
        Ability->assignedAbilityGroupNames = std::move(Names);
        // The ability starts off, like the group it joins.
        Ability->abilityEnabled = false;
    }

    bool Enabled(const char* Ability) { return controller->FindAbility(Ability)->abilityEnabled; }

    AbilityGroupPtr rage;
    AbilityGroupPtr calm;
};

TEST_F(AbilityGroupTest, FullPointsEnableTheGroupOnceOnTheNextFrame) {
    rage->enableGroupViaPoints = true;
    hero->AdjustAbilityGroupEnablePoint(5, 60.0f);
    // 60 plus 40 meets the default limit of 100 exactly, but the group stays off until the next
    // frame's check.
    hero->AdjustAbilityGroupEnablePoint(5, 40.0f);
    EXPECT_FALSE(rage->groupEnabled);
    world->StepFrames(1);
    EXPECT_TRUE(rage->groupEnabled);
    // The enable used up the points, so the full-points condition does not hold again on the
    // following frame.
    EXPECT_EQ(rage->currentPointCount, 0.0f);
    EXPECT_TRUE(Enabled("Slash"));
    EXPECT_TRUE(bow->weaponEnabled);
    EXPECT_FALSE(Enabled("Shoot"));
    hero->AdjustAbilityGroupEnablePoint(5, 100.0f);
    EXPECT_EQ(rage->currentPointCount, 0.0f) << "no points while on";
    hero->ToggleAbilityGroup(5, false);
    world->StepFrames(2);
    EXPECT_FALSE(rage->groupEnabled);
    EXPECT_FALSE(Enabled("Slash"));
    EXPECT_FALSE(bow->weaponEnabled);
    hero->AdjustAbilityGroupEnablePoint(5, -30.0f);
    // The group is off again here, so the adjustment is accepted and 0 - 30 is raised to 0.
    EXPECT_EQ(rage->currentPointCount, 0.0f) << "never below 0";
}

TEST_F(AbilityGroupTest, PointsDrainOnePerIntervalAndPauseWhileOnAndAReRunDoesNotDoubleTheRate) {
    rage->adjustPointsOverTime = true;
    rage->currentPointCount = 3.0f;
    controller->StartCoroutine(controller->SetupAbilityGroups(true));
    // The second set-up replaces the first one's point routine. Were both running, two points
    // would be gone by the first check.
    controller->StartCoroutine(controller->SetupAbilityGroups(true));
    // The first point goes at 1.0 s. The next follows after the 0.1 s pause and another interval,
    // at 2.1 s, just before the check at 2.15 s.
    world->StepSeconds(1.05f);
    EXPECT_EQ(rage->currentPointCount, 2.0f);
    world->StepSeconds(1.1f);
    EXPECT_EQ(rage->currentPointCount, 1.0f);
    world->StepSeconds(5.0f);
    EXPECT_EQ(rage->currentPointCount, 0.0f);
    rage->pointAdjustmentValue = 10.0f;
    // Set directly, so no enable runs and the points are not reset; what is tested is the pause in
    // the point routine.
    rage->groupEnabled = true;
    world->StepSeconds(2.2f);
    EXPECT_EQ(rage->currentPointCount, 0.0f) << "no change while on";
    rage->groupEnabled = false;
    // At about 1.1 s a round, 33 s leaves room for some 30 additions of 10, far more than the 10
    // needed to reach 100.
    world->StepSeconds(33.0f);
    EXPECT_EQ(rage->currentPointCount, 100.0f) << "held at the limit";
}

TEST_F(AbilityGroupTest, EnablingOneGroupSwitchesListedGroupsOffAfterItsDelayOnlyWhenTheyWereOn) {
    rage->disableNewGroupOnEnable = true;
    rage->disableGroupOnEnableIDs = {6};
    rage->abilityGroupEnableDelay = 1.0f;
    // Calm asks for Rage when it goes off, so the pair would restart each other if the enable did
    // not first check that the group is off.
    calm->enableNewGroupOnDisable = true;
    calm->enableGroupOnDisableIDs = {5};
    hero->ToggleAbilityGroup(6, true);
    world->StepFrames(1);
    ASSERT_TRUE(Enabled("Shoot"));
    hero->ToggleAbilityGroup(5, true);
    // Halfway through the 1 s delay Rage counts as on, yet neither its members nor Calm have
    // changed.
    world->StepSeconds(0.5f);
    EXPECT_TRUE(calm->groupEnabled);
    EXPECT_FALSE(Enabled("Slash")) << "members come on after the delay";
    world->StepSeconds(0.6f);
    EXPECT_FALSE(calm->groupEnabled);
    EXPECT_FALSE(Enabled("Shoot"));
    EXPECT_TRUE(Enabled("Slash"));
    EXPECT_TRUE(rage->groupEnabled) << "Calm's disable finds Rage already on";
    const float enabledAt = rage->groupEnableTime;
    hero->ToggleAbilityGroup(5, false);
    world->StepFrames(1);
    // Calm is off by now, so this enable has no listed group to switch off; the later enable time
    // shows that it did run.
    hero->ToggleAbilityGroup(5, true);
    world->StepSeconds(1.1f);
    EXPECT_FALSE(calm->groupEnabled);
    EXPECT_GT(rage->groupEnableTime, enabledAt);
}

TEST_F(AbilityGroupTest, TheTimedDisableBelongsToTheEnableThatSetIt) {
    rage->abilityGroupEnableDuration = 10.0f;
    rage->abilityGroupEnableDelay = 2.0f;
    hero->ToggleAbilityGroup(5, true);
    // The end is due at 10 + 2 = 12 s, between the checks at 11.9 and 12.1 s.
    world->StepSeconds(11.9f);
    EXPECT_TRUE(rage->groupEnabled);
    world->StepSeconds(0.2f);
    EXPECT_FALSE(rage->groupEnabled) << "duration plus delay";

    // Counted from here, the first enable would end at 12 s. The group goes off at 3 s and on
    // again at 5 s, which moves the end to 17 s; the checks fall at 16 and 17.1 s.
    hero->ToggleAbilityGroup(5, true);
    world->StepSeconds(3.0f);
    hero->ToggleAbilityGroup(5, false);
    world->StepSeconds(2.0f);
    hero->ToggleAbilityGroup(5, true);
    world->StepSeconds(11.0f);
    EXPECT_TRUE(rage->groupEnabled) << "the first enable's end is void";
    world->StepSeconds(1.1f);
    EXPECT_FALSE(rage->groupEnabled);
}

TEST_F(AbilityGroupTest, ToggleOnAnEnabledGroupDoesNothingAndLookUpsMissQuietly) {
    hero->ToggleAbilityGroup(5, true);
    world->StepFrames(1);
    const float enabledAt = rage->groupEnableTime;
    rage->currentPointCount = 0.0f;
    world->StepFrames(3);
    hero->ToggleAbilityGroup("RAGE", true);
    hero->ToggleAbilityGroup(5, true);
    world->StepFrames(1);
    // An unchanged enable time shows that neither toggle, by name or by ID, restarted the group.
    EXPECT_EQ(rage->groupEnableTime, enabledAt);
    EXPECT_EQ(controller->FindAbilityGroup("rage"), nullptr) << "controller look-ups match names exactly";
    hero->ToggleAbilityGroup(99, true);
    hero->DeleteAbilityGroup("nobody");
    hero->DeleteAbilityGroup(6);
    // The unknown ID and name changed nothing; deleting group 6 leaves Rage alone in the list.
    EXPECT_EQ(controller->AbilityGroups.size(), 1u);
}

TEST_F(AbilityGroupTest, MembershipIgnoresCaseAndBlanksForAbilitiesButNotForWeapons) {
    EXPECT_EQ(rage->GetOriginatorsAbilitiesAssignedToMyGroup(hero).size(), 1u);
    // With the ID gone, the name alone decides membership.
    bow->assignedGroupIDs.clear();
    bow->assignedGroupNames = {" rage "};
    EXPECT_TRUE(rage->GetOriginatorsWeaponsAssignedToMyGroup(hero).empty());
    bow->assignedGroupNames = {"RAGE"};
    EXPECT_EQ(rage->GetOriginatorsWeaponsAssignedToMyGroup(hero).size(), 1u);
    // The permission flag outranks a matching name.
    controller->FindAbility("Slash")->allowAbilityGroupAssignment = false;
    EXPECT_TRUE(rage->GetOriginatorsAbilitiesAssignedToMyGroup(hero).empty());
    EXPECT_TRUE(rage->GetOriginatorsAbilitiesAssignedToMyGroup(nullptr).empty());
}

TEST_F(AbilityGroupTest, TheGroupKeyEnablesItAndCanWaitForFullPoints) {
    rage->enableGroupedAbilitiesOnInput = true;
    rage->abilityGroupEnableKey = KeyCode::R;
    // The key is pressed twice: with 0 points the press is refused, with 100 it enables the group.
    rage->enableOnInputGroupPointsLimitRequired = true;
    TouchInput::PressKey(KeyCode::R);
    world->StepFrames(1);
    TouchInput::ReleaseKey(KeyCode::R);
    EXPECT_FALSE(rage->groupEnabled) << "points short";
    rage->currentPointCount = 100.0f;
    TouchInput::PressKey(KeyCode::R);
    world->StepFrames(1);
    TouchInput::ReleaseKey(KeyCode::R);
    EXPECT_TRUE(rage->groupEnabled);
}

TEST_F(AbilityGroupTest, DisablingEquipsTheChosenWeaponAfterTheSetUp) {
    bow->weaponEnabled = true;
    rage->equipWeaponOnDisable = true;
    rage->equipWeaponOnDisableID = 3;
    // The bow leaves the group, so the disable does not switch off the weapon it is about to
    // equip.
    bow->assignedGroupIDs.clear();
    hero->ToggleAbilityGroup(5, true);
    world->StepSeconds(1.0f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword);
    hero->ToggleAbilityGroup(5, false);
    world->StepSeconds(1.0f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), bow);
}

// An animator duration of 0 leaves the parameter on until the disable, which also hands the
// hand IK back; the weapon to equip on enable is still equipped.
TEST_F(AbilityGroupTest, AestheticsWithAnUnendingParameterStillEquipAndHandIKBackOnDisable) {
    rage->useAbilityGroupEnableAesthetics = true;
    rage->abilityGroupEnableAnimatorParameter = "Armed";
    rage->abilityGroupEnableAnimatorParameterType = AnimatorParameterType::Bool;
    rage->abilityGroupEnableAnimatorOnValue = "True";
    rage->abilityGroupEnableAnimatorOffValue = "False";
    // 0 means no timed end: the parameter and the IK stay as the enable left them.
    rage->abilityGroupEnableAnimatorDuration = 0.0f;
    rage->equipWeaponOnEnable = true;
    rage->equipWeaponOnEnableID = 2;
    auto* ik = world->Find("Hero")->GetComponent<QOR_IKController>();
    ASSERT_NE(ik, nullptr);
    hero->ToggleAbilityGroup(5, true);
    // Five seconds is longer than the default animator duration of 3 s, so a timed reset would
    // show here.
    world->StepSeconds(5.0f);
    EXPECT_TRUE(animator->GetBool("Armed"));
    EXPECT_FALSE(ik->enableIK);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), pistol);
    hero->ToggleAbilityGroup(5, false);
    world->StepSeconds(1.0f);
    EXPECT_FALSE(animator->GetBool("Armed"));
    EXPECT_TRUE(ik->enableIK);
}

TEST_F(AbilityGroupTest, TheGraphicPoolStartsWithAtMostTenCopiesAndGrowsOnDemand) {
    engine::GameObject* spark = Template("Spark");
    rage->useAbilityGroupEnableAesthetics = true;
    rage->abilityGroupEnableGraphic.Set(spark);
    rage->abilityGroupEnableAestheticDuration = 40.0f;
    controller->CreatePools();
    // A duration of 40 asks for 43 copies, which is cut to the limit of 10.
    EXPECT_EQ(rage->abilityGroupEnablePool.size(), 10u);
    // With all ten active, none counts as free and the next request has to make an eleventh.
    for (auto& copy : rage->abilityGroupEnablePool) copy->SetActive(true);
    Run(rage->ActivateGraphic(hero, AbilityGroup::AbilityGroupGraphicType::AbilityGroupEnable));
    EXPECT_EQ(rage->abilityGroupEnablePool.size(), 11u);
    engine::GameObject* shown = rage->activeEnableAbilitiesGraphic.get();
    ASSERT_NE(shown, nullptr);
    // The start position is left at Self, which attaches the graphic to the character.
    EXPECT_EQ(shown->transform()->parent(), world->Find("Hero")->transform());
    controller->ClearAllPools();
    world->StepFrames(1);
    EXPECT_TRUE(rage->abilityGroupEnablePool.empty());
    int sparks = 0;
    // Copies carry the template's name, so one that survived the clearing would be counted here.
    for (engine::GameObject* object : engine::LiveObjects(true)) sparks += object->name == "Spark";
    EXPECT_EQ(sparks, 1) << "only the template is left";
}

}  // namespace
}  // namespace QORToolkit
