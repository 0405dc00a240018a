/*
 * Checks how StartAnimationRunner and EndAnimationRunner treat a clip that is already playing. The
 * fixture writes a controller and two 1 s clips to a temporary resource folder, builds a world on
 * it and gives the clips to the Initiate and Reload stages of one ability. The tests then step
 * time and read the runner's progress, which for a 1 s clip equals the elapsed hundredths of a
 * second.
 */
#include <memory>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using State = QOR_Ability::AbilityAnimationState;

// A gunner with an animator, a runner, a 1 s shot clip and a reload clip.
class StageClips : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("resources/Gunner.json", R"({"type": "AnimatorController", "parameters": [],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        dir.Write("resources/Shot.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir.Write("resources/Reload.json", R"({"type": "AnimationClip", "length": 1.0})");
        // The asset files are written first, because the world is opened on their folder and the
        // scene refers to the Gunner controller by name.
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Range", "objects": [{"name": "Gunner", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Gunner"}},
            {"type": "QOR_AnimationsRunner"}]}]})"));
        runner = world->Find("Gunner")->GetComponent<QOR_AnimationsRunner>();
        shot = engine::Resources::Load<engine::AnimationClip>("Shot");
        reload = engine::Resources::Load<engine::AnimationClip>("Reload");
        ability->initiatingAnimationRunnerClip.Set(shot);
        ability->reloadAbilityAnimationRunnerClip.Set(reload);
        world->StepFrames(1);
    }

    // Declared ahead of world, so it is destroyed after it and the folder object outlives the
    // world that uses it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    std::shared_ptr<QOR_Ability> ability = std::make_shared<QOR_Ability>();
    QOR_AnimationsRunner* runner = nullptr;
    engine::AnimationClip* shot = nullptr;
    engine::AnimationClip* reload = nullptr;
};

TEST_F(StageClips, HeldRapidFireRestartsItsClipOnlyNearItsEnd) {
    ability->onKeyDown = true;
    // Together with onKeyDown this meets the rapid-fire condition for the Initiate stage.
    ability->tempAbilityActivationIntervalAdjustment = -0.5f;
    ability->StartAnimationRunner(State::Initiate, runner);
    world->StepSeconds(0.4f);
    ability->StartAnimationRunner(State::Initiate, runner);
    world->StepFrames(1);
    EXPECT_NEAR(runner->GetCurrentAnimationProgress(), 42.0f, 3.0f) << "not restarted at 40 %";
    // Brings the clip from about 42 to 95 percent, past the limit of 90, so the next call restarts
    // it and one frame later it stands near 2.
    world->StepSeconds(0.53f);
    ability->StartAnimationRunner(State::Initiate, runner);
    world->StepFrames(1);
    EXPECT_LT(runner->GetCurrentAnimationProgress(), 10.0f) << "restarted at 95 %";

    ability->onKeyDown = false;
    world->StepSeconds(0.4f);
    ability->StartAnimationRunner(State::Initiate, runner);
    world->StepFrames(1);
    EXPECT_LT(runner->GetCurrentAnimationProgress(), 10.0f) << "a pressed shot always restarts";
}

// Starting the reload replaces the shot on the runner. Ending Initiate then names the shot clip,
// which is no longer current, so the reload plays on until its own stage ends it.
TEST_F(StageClips, EndingAStateLeavesANewerClipPlaying) {
    ability->StartAnimationRunner(State::Initiate, runner);
    ability->StartAnimationRunner(State::Reload, runner);
    EXPECT_TRUE(runner->IsAnimationRunning(reload));
    ability->EndAnimationRunner(State::Initiate, runner, 0.0f);
    world->StepFrames(2);
    EXPECT_TRUE(runner->IsAnimationRunning(reload));
    ability->EndAnimationRunner(State::Reload, runner, 0.0f);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(runner->IsAnimationRunning(reload));
}

}  // namespace
}  // namespace QORToolkit
