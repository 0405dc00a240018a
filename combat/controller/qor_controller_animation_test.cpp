/*
 * Checks the controller's animation states, its crosshair drawing and the placing of the crosshair
 * override graphic, using a hero with a sword from the shared weapon arena. The runner tests start
 * and end states directly and then step the world, because clip progress and interruptions show
 * only after time has passed. The drawing test reads back the texture draws of the latest frame,
 * so it steps a frame after each change of settings. Two clips, draw and aim, are enough to tell
 * which source the runner took its animation from.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_weapon_test_scene.h"
#include "engine/render/texture_2d.h"
#include "engine/schedule/time.h"
#include "engine/ui/gui.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using State = QOR_Controller::ControllerAnimationState;

class ControllerAnimationTest : public testing::WeaponArena {
protected:
    void SetUp() override {
        // Both textures are written before the base SetUp runs, the clips loaded after it. The
        // unequal sides of Cross would reveal a swapped width and height.
        dir.Write("resources/Cross.json", R"({"type": "Texture2D", "width": 32, "height": 64})");
        dir.Write("resources/Scope.json", R"({"type": "Texture2D", "width": 100, "height": 100})");
        WeaponArena::SetUp();
        draw = engine::Resources::Load<engine::AnimationClip>("DrawClip");
        aim = engine::Resources::Load<engine::AnimationClip>("AimClip");
        runner = hero->animationRunner();
    }

    std::vector<engine::GUI::TextureDraw> Drawn() { return engine::GUI::Current().textureDraws(); }

    // The clips and the runner are borrowed pointers; the fixture does not delete them.
    engine::AnimationClip* draw = nullptr;
    engine::AnimationClip* aim = nullptr;
    QOR_AnimationsRunner* runner = nullptr;
};

TEST_F(ControllerAnimationTest, ANavigationClipPlayingIsNotRestartedButTheCrosshairClipIs) {
    controller->toDestinationAnimationRunnerClip.Set(draw);
    controller->crossHairOverrideAnimationRunnerClip.Set(aim);
    // The order matters: the crosshair clip comes last and has to be the one still playing for the
    // check at the end of the test.
    for (State state : {State::AINavMoveToDestination, State::CrossHairOverride}) {
        controller->StartAnimationRunner(state, runner);
        world->StepSeconds(0.4f);
        // The second start is the one under test. Progress above 35 percent shows that it was
        // ignored, below 10 percent that the clip began again.
        controller->StartAnimationRunner(state, runner);
        world->StepFrames(1);
        if (state == State::AINavMoveToDestination)
            EXPECT_GT(runner->GetCurrentAnimationProgress(), 35.0f) << "kept playing";
        else
            EXPECT_LT(runner->GetCurrentAnimationProgress(), 10.0f) << "restarted";
    }
    // None of these three calls may reach the runner: the wander state has no clip here, 9 is not
    // a state, and the last one has no runner at all.
    controller->StartAnimationRunner(State::AINavWander, runner);
    controller->StartAnimationRunner(static_cast<State>(9), runner);
    controller->StartAnimationRunner(State::AINavMoveToDestination, nullptr);
    EXPECT_TRUE(runner->IsAnimationRunning(aim)) << "no clip, no state, no runner: nothing";
}

TEST_F(ControllerAnimationTest, EndingTheCrosshairStateDuringAReloadLeavesTheReloadPlaying) {
    controller->crossHairOverrideAnimationRunnerClip.Set(aim);
    // Here the draw clip plays the part of the reload animation; the flag on the sword is what
    // makes the controller count as reloading.
    runner->StartAnimation(draw, 0.0f, 1.0f, nullptr, true, true, false, nullptr);
    sword->weaponIsReloading = true;
    // Asks for the aim clip to end, which is not the one playing, so the draw clip carries on.
    controller->EndAnimationRunner(State::CrossHairOverride, runner, 0.0f);
    world->StepFrames(2);
    EXPECT_TRUE(runner->IsAnimationRunning(draw));
    sword->weaponIsReloading = false;
    controller->EndAnimationRunner(State::CrossHairOverride, runner, 0.0f);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(runner->IsAnimationRunning(draw)) << "not reloading: the runner is interrupted";
}

TEST_F(ControllerAnimationTest, TheEquippedWeaponsOwnClipReplacesTheWanderClipOutOfIdleMode) {
    AnimatorClipRunnerOverride own;
    // The override is found by clip name, so it applies to the draw clip set for the wander state
    // below.
    own.animatorClipNamesToOverride = {"Draw"};
    own.animationRunnerClip.Set(aim);
    own.animationRunnerClipSpeed = 2.0f;
    sword->weaponAnimatorClipRunnerOverrides = {own};
    sword->useWeaponAnimatorOverrides = true;
    controller->wanderAnimationRunnerClip.Set(draw);
    controller->wanderAnimationRunnerEnableWeaponAnimationOverrides = true;
    controller->StartAnimationRunner(State::AINavWander, runner);
    world->StepSeconds(0.25f);
    EXPECT_TRUE(runner->IsAnimationRunning(aim));
    // After 0.25 s at double speed, half a second of the clip has played. At normal speed it would
    // be only a quarter of a second, too little for 40 percent of a clip lasting one second.
    EXPECT_GT(runner->GetCurrentAnimationProgress(), 40.0f) << "at the override's speed";
    // Ending the state has to find the weapon's clip again, since the state's own clip is not the
    // one playing.
    controller->EndAnimationRunner(State::AINavWander, runner, 0.0f);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(runner->IsAnimationRunning(aim));

    // The weapon and its override stay as they were, so idle mode alone accounts for the change of
    // clip.
    controller->inIdleMode = true;
    controller->StartAnimationRunner(State::AINavWander, runner);
    world->StepFrames(1);
    EXPECT_TRUE(runner->IsAnimationRunning(draw)) << "no overrides in idle mode";
}

TEST_F(ControllerAnimationTest, ABoolValueInOtherCaseIsReportedThenSet) {
    controller->crossHairOverrideAnimatorParameter = "Armed";
    controller->crossHairOverrideAnimatorParameterType = AnimatorParameterType::Bool;
    // Lower case on purpose: the value is understood but does not match the exact spelling, which
    // brings one log entry.
    controller->crossHairOverrideAnimatorOnValue = "true";
    controller->crossHairOverrideAnimatorOffValue = "False";
    controller->StartAnimation(State::CrossHairOverride, animator);
    EXPECT_TRUE(animator->GetBool("Armed"));
    EXPECT_EQ(world->log().Count(QOR_AnimatorParameter::kBadBoolText), 1);
    controller->EndAnimation(State::CrossHairOverride, animator);
    EXPECT_FALSE(animator->GetBool("Armed"));
    // The count stays at one because "False" is spelled exactly and adds no entry.
    EXPECT_EQ(world->log().Count(QOR_AnimatorParameter::kBadBoolText), 1);
    controller->crossHairOverrideAnimatorOnValue = "maybe";
    controller->StartAnimation(State::CrossHairOverride, animator);
    EXPECT_FALSE(animator->GetBool("Armed")) << "unreadable: unchanged";
}

TEST_F(ControllerAnimationTest, TheCrosshairIsDrawnCentredOnItsPointFromTheTopLeft) {
    controller->crosshairEnabled = true;
    controller->crosshair.Set(engine::Resources::Load<engine::Texture2D>("Cross"));
    world->StepFrames(1);
    ASSERT_EQ(Drawn().size(), 1u);
    // The centre is (960, 540), and half of 32 x 64 is (16, 32), which gives the corners (944,
    // 508) and (976, 572).
    EXPECT_EQ(Drawn()[0].rect.min(), engine::Vector2(944.0f, 508.0f));
    EXPECT_EQ(Drawn()[0].rect.max(), engine::Vector2(976.0f, 572.0f));

    controller->crosshairPositionY = 0.25f;
    controller->showCrossHairOnKey = true;
    controller->crossHairOverride.Set(engine::Resources::Load<engine::Texture2D>("Scope"));
    // The key has to be down during the stepped frame, since the override texture is shown only
    // while it is held.
    platform::TouchInput::PressKey(platform::KeyCode::Mouse1);
    world->StepFrames(1);
    platform::TouchInput::ReleaseKey(platform::KeyCode::Mouse1);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].texture->name, "Scope") << "while the crosshair key is held";
    // A quarter of the height from the bottom is 270, so the centre lies 1080 - 270 = 810 from the
    // top.
    EXPECT_EQ(Drawn()[0].rect.center(), engine::Vector2(960.0f, 810.0f));

    controller->showCrossHairOnKey = false;
    controller->showCrossHairOverride = true;
    world->StepFrames(1);
    EXPECT_TRUE(Drawn().empty()) << "the override is asked for but not shown on key";
    engine::Time::timeScale = 0.0f;
    // With the override no longer asked for, the plain crosshair would be drawn again, so only the
    // stopped time explains the empty list.
    controller->showCrossHairOverride = false;
    world->StepFrames(1);
    // The time scale is a static value shared by the whole program, so it must be put back or
    // later tests would run with time stopped.
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ControllerAnimationTest, TheOverrideGraphicGoesToItsAnchorOrToTheCharacter) {
    controller->showCrossHairOnKey = controller->useCrossHairOverrideAesthetics = true;
    controller->crossHairOverrideParticle.Set(Template("Spark"));
    // The pools are created after the particle and its flags are set, and before the first call
    // that needs the graphic.
    controller->CreatePools();
    // A value that is not the crosshair override type gives null, even though the graphic exists
    // by now.
    EXPECT_EQ(controller->ActivateGraphic(static_cast<QOR_Controller::ControllerGraphicType>(3)), nullptr);
    engine::GameObject* dummy = world->Find("Dummy");
    controller->crossHairOverrideStartPosition = StartingPosition::OnObject;
    controller->crossHairOverridePositionOnObject.Set(dummy);
    controller->crossHairOverrideAestheticsPositionForwardOffset = 2.0f;
    engine::GameObject* graphic = controller->ActivateGraphic(QOR_Controller::ControllerGraphicType::CrossHairOverride);
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->activeSelf());
    EXPECT_EQ(graphic->transform()->parent(), dummy->transform());
    // The forward offset of 2 is added to the position of the dummy, which stands at z = 3.
    EXPECT_EQ(graphic->transform()->position(), engine::Vector3(0.0f, 0.0f, 5.0f));

    // A start position outside the enum is logged and falls back to the character. The forward
    // offset of 2 is still set, yet the graphic ends up exactly at the hero's position.
    controller->crossHairOverrideStartPosition = static_cast<StartingPosition>(42);
    controller->ActivateGraphic(QOR_Controller::ControllerGraphicType::CrossHairOverride);
    EXPECT_TRUE(world->log().Contains(
        "Error: starting position for CrossHairOverride  graphic was not correctly determined."));
    EXPECT_EQ(graphic->transform()->parent(), world->Find("Hero")->transform());
    EXPECT_EQ(graphic->transform()->position(), engine::Vector3(0.0f)) << "the character's, no offsets";
}

}  // namespace
}  // namespace QORToolkit
