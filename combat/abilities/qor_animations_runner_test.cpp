/*
 * Runs a QOR_AnimationsRunner in a simulated world and checks which clip the animator reports, how
 * the mixer weights move and when the runner gives the animator back. The fixture writes its
 * assets as JSON into a temporary directory, builds a world on that directory and loads a scene
 * with one fighter. The tests act on the runner directly, step the world by frames or seconds, and
 * read the result from the animator or from the runner's public fields.
 */
#include "combat/abilities/qor_animations_runner.h"

#include <gtest/gtest.h>

#include "engine/core/fields_json.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A fighter idling in its animator, with a runner, a 1 s swing and a weapon idle clip.
class RunnerTest : public ::testing::Test {
protected:
    // The asset files are written before the world is built on their directory, and the pointers
    // are looked up only after the scene has loaded. A failed load is a fatal failure here, so the
    // test body does not run with null pointers.
    void SetUp() override {
        dir.Write("resources/Fighter.json", R"({"type": "AnimatorController", "parameters": [],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        dir.Write("resources/Swing.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir.Write("resources/Kick.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir.Write("resources/WeaponIdle.json", R"({"type": "AnimationClip", "length": 2.0, "loop": true})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Arena", "objects": [{"name": "Fighter", "components": [
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Fighter"}},
            {"type": "QOR_AnimationsRunner"}]}]})"));
        runner = world->Find("Fighter")->GetComponent<QOR_AnimationsRunner>();
        animator = world->Find("Fighter")->GetComponent<engine::Animator>();
        swing = engine::Resources::Load<engine::AnimationClip>("Swing");
        kick = engine::Resources::Load<engine::AnimationClip>("Kick");
        world->StepFrames(1);
    }

    // Gives the first clip reported on layer 0, or an empty string when there is none. The tests
    // rely on this report following the runner's graph while that graph plays.
    std::string Shown() const {
        const auto clips = animator->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name;
    }

    // Declared before the world so that it is destroyed after it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_AnimationsRunner* runner = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimationClip* swing = nullptr;
    engine::AnimationClip* kick = nullptr;
};

TEST_F(RunnerTest, PlaysAClipRecordsItsProgressAndFadesBackWhenItEnds) {
    // A duration of 0 means the clip's own length, here 1 s, so the 0.5 s step below lands at 50
    // on a progress scale of 0 to 100.
    runner->PlayAnimation(swing, 0.0f, 1.0f, 0.0f, nullptr, true);
    EXPECT_TRUE(runner->IsAnimationRunning(swing));
    EXPECT_EQ(Shown(), "Swing") << "a clip that is not an override starts at full weight";
    world->StepSeconds(0.5f);
    EXPECT_NEAR(runner->GetCurrentAnimationProgress(), 50.0f, 2.5f);
    world->StepSeconds(0.45f);
    EXPECT_NEAR(runner->GetCurrentAnimationProgress(), 95.0f, 2.5f) << "progress reaches the end of the clip";

    world->StepSeconds(0.1f);
    ASSERT_TRUE(runner->mixerPlayable.IsValid()) << "the stop begins after the clip's length";
    float previous = runner->mixerPlayable.GetInputWeight(0);
    int steps = 0;
    // The cap of 40 ends the loop if the clip is never released. A full fade takes 1 / 0.05 = 20
    // steps; the lower bound of 12 leaves room for steps already taken during the 0.1 s before the
    // loop.
    while (runner->animationClip && steps < 40) {
        const float snapshot = runner->mixerPlayable.GetInputWeight(0);
        const float clip = runner->mixerPlayable.GetInputWeight(1);
        EXPECT_NEAR(snapshot + clip, 1.0f, 1e-5f) << "the cross-fade weights sum to 1";
        EXPECT_GE(snapshot, previous) << "the animator's pose fades back in";
        previous = snapshot;
        world->StepFrames(1);
        ++steps;
    }
    EXPECT_GE(steps, 12) << "steps of 0.05, one a frame";
    EXPECT_LE(steps, 20);
    EXPECT_EQ(runner->animationClip.get(), nullptr);
    EXPECT_EQ(Shown(), "IdleClip") << "the stopped graph no longer drives the animator";
}

TEST_F(RunnerTest, RefusesWithoutInterruptAndIgnoresLateEnds) {
    ASSERT_TRUE(runner->StartAnimation(swing, 0, 1, nullptr, true, false, false, nullptr));
    EXPECT_FALSE(runner->StartAnimation(kick, 0, 1, nullptr, false, false, false, nullptr));
    EXPECT_TRUE(runner->IsAnimationRunning(swing));
    runner->EndAnimation(kick, 0.0f);
    world->StepSeconds(0.5f);
    EXPECT_TRUE(runner->IsAnimationRunning(swing)) << "an end for another clip does nothing";
    ASSERT_TRUE(runner->StartAnimation(kick, 0, 1, nullptr, true, false, false, nullptr));
    EXPECT_EQ(Shown(), "Kick");
    EXPECT_EQ(runner->oldPlayableGraphs.size(), 0u) << "the replaced graph is destroyed once the new clip plays";
}

TEST_F(RunnerTest, AnOverrideReplacesTheAnimatorsClipWithABlendAndStopsWhenCleared) {
    auto overrides = std::make_shared<std::vector<AnimatorClipRunnerOverride>>(1);
    // Names match by containment, so "Idle" matches the animator's "IdleClip".
    overrides->front().animatorClipNamesToOverride = {"Idle"};
    overrides->front().animationRunnerClip.refName = "WeaponIdle";
    runner->AddAnimatorClipOverrides(overrides);
    world->StepFrames(1);
    EXPECT_TRUE(runner->IsAnimationClipOverrideRunning());
    EXPECT_NEAR(runner->mixerPlayable.GetInputWeight(1), 0.05f, 1e-5f) << "an override blends in";
    world->StepSeconds(0.5f);
    EXPECT_EQ(runner->mixerPlayable.GetInputWeight(1), 1.0f);
    EXPECT_EQ(Shown(), "WeaponIdle");

    // A running override counts as a running clip, so a start without interruption is refused just
    // as it is for a caller's clip.
    EXPECT_FALSE(runner->StartAnimation(swing, 0, 1, nullptr, false, false, false, nullptr));
    ASSERT_TRUE(runner->StartAnimation(swing, 0, 1, nullptr, true, false, false, nullptr));
    world->StepFrames(2);
    EXPECT_TRUE(runner->IsAnimationRunning(swing)) << "an override never displaces a caller's clip";

    runner->InterruptCurrentAnimation(false);
    world->StepSeconds(0.5f);
    EXPECT_TRUE(runner->IsAnimationClipOverrideRunning()) << "after the stop the override keeps playing";
    // No frame is stepped after this call, so the checks below hold only if clearing stops the
    // graph within the call itself, with no fade.
    runner->ClearAnimatorClipOverrides();
    EXPECT_EQ(runner->animationClip.get(), nullptr);
    EXPECT_EQ(Shown(), "IdleClip") << "cleared overrides stop at once";
}

}  // namespace
}  // namespace QORToolkit
