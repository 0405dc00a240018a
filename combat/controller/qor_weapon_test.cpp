/*
 * Exercises a weapon's record, its effect and model pools, its trail and its animations on the
 * weapons of a shared arena scene. Settings are written straight into the weapon's fields, then an
 * operation is run and the world stepped past the configured duration to see the end state. A
 * second fixture adds two clips and the hero's animation runner for the animation tests. These
 * separate parameter writes on the animator from clips played by the runner, since the two follow
 * different rules.
 */
#include "combat/controller/qor_weapon.h"

#include <gtest/gtest.h>

#include "combat/controller/qor_weapon_test_scene.h"
#include "combat/controller/qor_weapon_trail.h"

namespace QORToolkit {
namespace {

using testing::WeaponArena;

TEST_F(WeaponArena, AWeaponFromSceneDataHasTheRecordDefaults) {
    EXPECT_EQ(bow->weaponAmmoCount, 100);
    EXPECT_EQ(bow->weaponClipSize, 50);
    EXPECT_EQ(bow->weaponDropAction, Weapon::WeaponDropAction::DisableWeapon);
    EXPECT_EQ(bow->weaponEnableAnimatorDuration, 3.0f);
    EXPECT_TRUE(bow->weaponBlockAnimateOnEntity);
    EXPECT_EQ(bow->weaponBlockStatToIncrease, "Defence");
    EXPECT_EQ(bow->weaponGraphics.front().weaponTrailTipTag, "QOR/WeaponTip");
    // This count is run-time state, not an entry of the settings table, so its start value is
    // checked apart from the table's defaults.
    EXPECT_EQ(bow->currentWeaponAmmoClipCount, -1);
}

TEST_F(WeaponArena, TheReloadPoolFillsOnlyWithAmmoReloadAndItsAestheticsOn) {
    struct Case {
        bool ammo, reload, aesthetics;
        std::size_t made;
    };
    // The first row has all three flags on; each other row turns exactly one off, which shows that
    // none of them can be left out.
    const Case cases[] = {{true, true, true, 3}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0}};
    for (const Case& c : cases) {
        // A new weapon per row keeps the objects of one case out of the next count, and its pool
        // is cleared before it goes out of scope.
        Weapon weapon;
        weapon.reloadWeaponGraphic.Set(Template("Spark"));
        weapon.UseWeaponAmmo = c.ammo;
        weapon.useWeaponReload = c.reload;
        weapon.useReloadWeaponAesthetics = c.aesthetics;
        weapon.CreateObjectPools();
        EXPECT_EQ(weapon.weaponReloadPool.size(), c.made) << c.ammo << c.reload << c.aesthetics;
        weapon.ClearObjectPools();
    }
}

TEST_F(WeaponArena, AFourthEffectObjectIsMadeOnlyWhenAllThreeShow) {
    pistol->enableWeaponBlock = pistol->useWeaponBlockAesthetics = true;
    pistol->weaponBlockEffectGraphic.Set(Template("Spark"));
    pistol->weaponBlockEffectStartPosition = StartingPosition::OnObject;
    pistol->weaponBlockEffectPositionOnObject.Set(world->Find("Dummy"));
    pistol->weaponBlockEffectAestheticsPositionForwardOffset = 1.0f;
    pistol->CreateObjectPools();
    ASSERT_EQ(pistol->weaponBlockEffectPool.size(), 3u);
    // Effects last 2 seconds by default, so those already shown are still busy. Calls 1 to 3 use
    // up the three pooled objects; call 4 finds none free and the pool grows to 4.
    for (int shown = 1; shown <= 4; ++shown) {
        Run(pistol->ActivateGraphic(hero, WeaponGraphicType::WeaponBlockEffect));
        EXPECT_EQ(pistol->weaponBlockEffectPool.size(), shown <= 3 ? 3u : 4u) << shown;
    }
    for (const auto& effect : pistol->weaponBlockEffectPool) {
        EXPECT_TRUE(effect->activeInHierarchy());
        EXPECT_EQ(effect->transform()->position(), engine::Vector3(0, 0, 4)) << "in front of the dummy";
    }
    // Just past the default duration of 2 seconds. The fourth object is checked too: it stays in
    // the pool and is parked like the others.
    world->StepSeconds(2.1f);
    for (const auto& effect : pistol->weaponBlockEffectPool) EXPECT_FALSE(effect->activeInHierarchy()) << "parked again";
}

TEST_F(WeaponArena, ClearedPoolsLeaveOneNonePerModel) {
    sword->weaponGraphics.push_back(sword->weaponGraphics.front());
    // The copied entry would otherwise start out with the first entry's model. Emptied, it gets
    // its own from CreateObjectPools.
    sword->weaponGraphics.back().weaponPool = nullptr;
    sword->CreateObjectPools();
    ASSERT_NE(sword->GetWeaponGraphics()[1], nullptr);
    sword->ClearObjectPools();
    // The list keeps its length after clearing, with null in each place, so callers must test the
    // entries and not the size.
    EXPECT_EQ(sword->GetWeaponGraphics(), (std::vector<engine::GameObject*>{nullptr, nullptr}));
    EXPECT_EQ(sword->weaponDropObjectPool.get(), nullptr);
}

TEST_F(WeaponArena, ATrailFindsItsMarkersAmongInactivePartsAndNoneWhenUntagged) {
    WeaponObj& blade = sword->weaponGraphics.front();
    // The existing model is removed first so that the next one is built with the trail settings
    // below.
    blade.ClearGraphicObject();
    blade.useWeaponTrail = true;
    blade.weaponTrailColors = {engine::Color(1, 0, 0, 1)};
    engine::GameObject* model = blade.CreateGraphicObject(false);
    QOR_WeaponTrail* trail = blade.GetWeaponTrail();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->weaponTip.get(), model->transform()->Find("Tip"));
    // No part of this model carries the base tag; the trail is still made, with a null base
    // marker.
    EXPECT_EQ(trail->weaponBase.get(), nullptr);
    EXPECT_EQ(trail->trailColours.size(), 1u);
}

TEST_F(WeaponArena, AnEquipRequestIsConsumedOnlyByAnEnabledWeapon) {
    bow->inspectorEquipWeapon = true;
    bow->weaponEnabled = false;
    EXPECT_FALSE(bow->EquipWeaponTriggered());
    EXPECT_TRUE(bow->inspectorEquipWeapon) << "kept for when it is enabled";
    bow->weaponEnabled = true;
    // The request is used up within one frame, but the equip itself takes time and is checked only
    // after another 1.1 s.
    world->StepFrames(1);
    EXPECT_FALSE(bow->inspectorEquipWeapon);
    world->StepSeconds(1.1f);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), bow) << "the watcher equips it";
}

class WeaponAnimations : public WeaponArena {
protected:
    void SetUp() override {
        WeaponArena::SetUp();
        draw = engine::Resources::Load<engine::AnimationClip>("DrawClip");
        aim = engine::Resources::Load<engine::AnimationClip>("AimClip");
        runner = hero->animationRunner();
    }

    // Hosts the routine that the weapon returns. Its first part runs at once: the tests read the
    // on value right after this call, without a step.
    void Animate(WeaponState State, WeaponAnimationType Type = WeaponAnimationType::StartAndStop) {
        QOR_Utilities::Host(bow->StartAndStopAnimation(State, animator, Type));
    }

    engine::AnimationClip* draw = nullptr;
    engine::AnimationClip* aim = nullptr;
    QOR_AnimationsRunner* runner = nullptr;
};

// The parameter type is left at its default, Float, and the values are texts that are parsed. With
// duration 0 the off value 0.5 is already there when Animate returns; with duration 1 the value is
// 1 at first and 0.5 after 1.05 s.
TEST_F(WeaponAnimations, ADurationOf0WritesOnAndOffInOneFrame) {
    bow->weaponParryAnimatorParameter = "Aim";
    bow->weaponParryAnimatorOnValue = "1";
    bow->weaponParryAnimatorOffValue = "0.5";
    bow->weaponParryAnimatorDuration = 0.0f;
    Animate(WeaponState::Parry);
    EXPECT_EQ(animator->GetFloat("Aim"), 0.5f);
    bow->weaponParryAnimatorDuration = 1.0f;
    Animate(WeaponState::Parry);
    EXPECT_EQ(animator->GetFloat("Aim"), 1.0f);
    world->StepSeconds(1.05f);
    EXPECT_EQ(animator->GetFloat("Aim"), 0.5f);
}

// Equipping switches IK off for the duration, here 0.5 s. Its return must not depend on an off
// value, since a trigger has none to write here.
TEST_F(WeaponAnimations, ATriggerIsNeverResetAndIKComesBackWithoutAnOffValue) {
    bow->weaponEnableAnimatorParameter = "Draw";
    bow->weaponEnableAnimatorParameterType = AnimatorParameterType::Trigger;
    bow->weaponEnableAnimatorDuration = 0.5f;
    Animate(WeaponState::Equip);
    world->StepFrames(1);
    auto* ik = world->Find("Hero")->GetComponent<QOR_IKController>();
    EXPECT_FALSE(ik->enableIK);
    world->StepSeconds(0.6f);
    EXPECT_TRUE(animator->GetBool("Draw"));
    EXPECT_TRUE(ik->enableIK);
}

TEST_F(WeaponAnimations, AnUnknownEquipParameterOrABadBoolWritesNothing) {
    bow->weaponEnableAnimatorParameter = "Missing";
    bow->weaponEnableAnimatorOnValue = "1";
    Animate(WeaponState::Equip);
    EXPECT_FALSE(world->log().Contains("Missing"));
    bow->weaponBlockAnimatorParameter = "Armed";
    bow->weaponBlockAnimatorParameterType = AnimatorParameterType::Bool;
    bow->weaponBlockAnimatorOnValue = "yes";
    // An off value that differs from the initial state: if the routine went on after the bad on
    // value, Armed would end up true.
    bow->weaponBlockAnimatorOffValue = "True";
    Animate(WeaponState::Block);
    EXPECT_TRUE(world->log().Contains(QOR_AnimatorParameter::kBadBoolText));
    world->StepSeconds(1.1f);
    EXPECT_FALSE(animator->GetBool("Armed")) << "the routine ended at the bad value";
}

TEST_F(WeaponAnimations, OnlyTheCrosshairClipIsNotRestartedWhilePlaying) {
    bow->weaponCrosshairOverrideAnimationRunnerClip.Set(aim);
    bow->weaponParryAnimationRunnerClip.Set(draw);
    for (WeaponState state : {WeaponState::CrossHairOverride, WeaponState::Parry}) {
        // Each state is started twice, 0.4 s apart. One frame after the second start, a clip that
        // kept playing is past 35 in progress, while a restarted one is still under 10.
        bow->StartAndStopAnimationRunner(state, runner, WeaponAnimationType::Start);
        world->StepSeconds(0.4f);
        bow->StartAndStopAnimationRunner(state, runner, WeaponAnimationType::Start);
        world->StepFrames(1);
        if (state == WeaponState::CrossHairOverride)
            EXPECT_GT(runner->GetCurrentAnimationProgress(), 35.0f) << "kept playing";
        else
            EXPECT_LT(runner->GetCurrentAnimationProgress(), 10.0f) << "restarted";
    }
}

TEST_F(WeaponAnimations, StoppingTheCrosshairClipDuringAReloadLeavesTheReloadPlaying) {
    bow->weaponCrosshairOverrideAnimationRunnerClip.Set(aim);
    bow->reloadWeaponAnimationRunnerClip.Set(draw);
    bow->StartAndStopAnimationRunner(WeaponState::Reload, runner, WeaponAnimationType::Start);
    // This flag decides what the crosshair stop does. While it is set the stop leaves the runner
    // alone; once it is cleared the same call interrupts even the reload clip, which does not
    // belong to the crosshair.
    bow->weaponIsReloading = true;
    bow->StartAndStopAnimationRunner(WeaponState::CrossHairOverride, runner, WeaponAnimationType::Stop);
    world->StepFrames(2);
    EXPECT_TRUE(runner->IsAnimationRunning(draw));
    bow->weaponIsReloading = false;
    bow->StartAndStopAnimationRunner(WeaponState::CrossHairOverride, runner, WeaponAnimationType::Stop);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(runner->IsAnimationRunning(draw)) << "not reloading: the runner is interrupted";
}

TEST_F(WeaponAnimations, AClipOverrideMatchesByAnyPartOfTheClipName) {
    AnimatorClipRunnerOverride run;
    run.animatorClipNamesToOverride = {"Walk", "Run"};
    bow->weaponAnimatorClipRunnerOverrides = {run};
    EXPECT_EQ(bow->ConvertClipIntoOverrideClip(draw), nullptr) << "overrides off";
    bow->useWeaponAnimatorOverrides = true;
    // "HeroRunFast" contains the second listed name, "Run", and so matches. The result points into
    // the bow's own override list, so it must not be kept across changes to that list.
    draw->name = "HeroRunFast";
    EXPECT_EQ(bow->ConvertClipIntoOverrideClip(draw), &bow->weaponAnimatorClipRunnerOverrides.front());
    draw->name = "herorun";
    EXPECT_EQ(bow->ConvertClipIntoOverrideClip(draw), nullptr) << "case counts";
}

}  // namespace
}  // namespace QORToolkit
