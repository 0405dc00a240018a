/*
 * Runs tweens in a small test world, stepping it by frames and then checking values, completion
 * counts and the runner's list. The expected numbers rest on sixty frames making one second.
 * Covered are the normal run, replacement, cancelling, destroyed targets, delay with easing and
 * time scale, and a completion that destroys its own target. The ease curves are checked on their
 * own, without a world.
 */
#include "platform/tweens/tweens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/tweens/tween_runner.h"

namespace platform {
namespace {

using engine::Vector3;

// The test framework builds a new fixture for each test, so the scene and the `completed` count
// start fresh.
class TweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Model"},
            {"name": "Coins", "components": [{"type": "Text", "text": "0"}, {"type": "CanvasGroup"}]},
            {"name": "Fade", "components": [{"type": "Image"}]}]})"));
        model = world.Find("Model")->transform();
    }
    engine::testing::World world;
    engine::Transform* model = nullptr;
    int completed = 0;
};

TEST_F(TweensTest, ATwoSecondTweenEndsAtTwoSecondsAndCallsBackOnce) {
    Tweens::Scale(*model, Vector3(0.5f), 2.0f).OnComplete([this] { ++completed; });
    world.StepFrames(60);
    // The default ease is linear: half way from 1 to 0.5 is 0.75.
    EXPECT_NEAR(model->localScale.x, 0.75f, 1e-4f);
    // This stops one frame short of the 120 that make two seconds, to show that the tween does not
    // end early.
    world.StepFrames(59);
    EXPECT_GT(model->localScale.x, 0.5f);
    EXPECT_EQ(completed, 0);
    world.StepFrames(1);
    // Exact equality holds because the last step applies a progress of exactly 1.
    EXPECT_EQ(model->localScale, Vector3(0.5f));
    EXPECT_EQ(completed, 1);
    world.StepFrames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(*model));
}

TEST_F(TweensTest, ANewTweenOfTheSameTargetAndPropertyReplacesTheRunningOne) {
    auto* coins = world.Find("Coins")->GetComponent<engine::Text>();
    std::vector<std::string> done;
    Tweens::Alpha(*coins, 0.0f, 1.0f).OnComplete([&] { done.push_back("first alpha"); });
    Tweens::Scale(*coins->transform(), Vector3(2.0f), 1.0f).OnComplete([&] { done.push_back("scale"); });
    // At half a second the first alpha tween is half done. The second then starts from the alpha
    // it finds and replaces it, while the scale tween has as long left as the new ones take.
    world.StepFrames(30);
    Tweens::Alpha(*coins, 1.0f, 0.5f).OnComplete([&] { done.push_back("second alpha"); });
    Tweens::Color(*coins, engine::Color(1, 0, 0, 1), 0.5f).OnComplete([&] { done.push_back("colour"); });
    world.StepFrames(60);
    // The three remaining tweens end on the same frame, and the runner goes through them in the
    // order they were made, which fixes the order of this list.
    EXPECT_EQ(done, (std::vector<std::string>{"scale", "second alpha", "colour"}))
        << "the first alpha tween ends unfinished; the others are of other properties";
    EXPECT_FLOAT_EQ(coins->color.a, 1.0f);
    EXPECT_EQ(coins->transform()->localScale, Vector3(2.0f));
    EXPECT_EQ(TweenRunner::Current().count(), 0u);
}

TEST_F(TweensTest, ACancelledTweenNeverCallsBack) {
    auto* coins = world.Find("Coins")->GetComponent<engine::Text>();
    auto* fade = world.Find("Fade")->GetComponent<engine::Image>();
    Tweens::Move(*model, Vector3(10.0f, 0.0f, 0.0f), 1.0f).OnComplete([this] { ++completed; });
    Tweens::Text(*coins, "1500", 1.0f).OnComplete([this] { ++completed; });
    Tween fadeOut = Tweens::Alpha(*fade, 0.0f, 1.0f).OnComplete([this] { ++completed; });
    world.StepFrames(30);
    EXPECT_EQ(Tweens::Cancel(*world.Find("Model")), 1);  // by the object that owns the transform
    // Here the component itself is the target, so its own id matches.
    EXPECT_EQ(Tweens::Cancel(*coins), 1);
    fadeOut.Cancel();
    // The handle is inactive at once, although the runner erases the record only on its next pass.
    EXPECT_FALSE(fadeOut.IsActive());
    world.StepFrames(60);
    EXPECT_EQ(completed, 0);
    // Cancelling leaves the value where it was: 30 of 60 frames towards 10 is 5.
    EXPECT_NEAR(model->position().x, 5.0f, 1e-3f);
    // Half of the four characters of "1500" had been typed by then.
    EXPECT_EQ(coins->text, "15");
}

TEST_F(TweensTest, ATweenOfADestroyedTargetEndsQuietly) {
    Tweens::Scale(*model, Vector3(2.0f), 1.0f).OnComplete([this] { ++completed; });
    engine::Destroy(world.Find("Model"));
    world.StepFrames(90);
    EXPECT_EQ(completed, 0);
    // The runner drops the record when it no longer finds the target, with no call to Cancel.
    EXPECT_EQ(TweenRunner::Current().count(), 0u);
}

TEST_F(TweensTest, DelayEaseAndTimeScaleShapeTheRun) {
    auto* group = world.Find("Coins")->GetComponent<engine::CanvasGroup>();
    auto* fade = world.Find("Fade")->GetComponent<engine::Image>();
    std::vector<float> values;
    Tweens::Value(*model, 0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); })
        .SetDelay(0.5f)
        .SetEase(Ease::OutQuad);
    Tweens::Color(*fade, {1.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
    world.StepFrames(30);
    // The delay of 30 frames is only just over, so there is either no value yet or a first one of
    // 0.
    EXPECT_TRUE(values.empty() || values.back() == 0.0f);
    world.StepFrames(30);
    // One second less the 0.5 delay is half the duration; OutQuad gives 1 - 0.5 * 0.5 = 0.75,
    // times 10.
    EXPECT_NEAR(values.back(), 7.5f, 1e-3f);  // half way, eased out
    EXPECT_NEAR(fade->color.g, 0.5f, 1e-3f);

    // With game time stopped, the colour tween must hold still while the alpha tween, on real
    // time, runs its full second.
    engine::Time::timeScale = 0.0f;
    Tweens::Alpha(*group, 0.0f, 1.0f).SetUnscaledTime();
    world.StepFrames(60);
    EXPECT_NEAR(fade->color.g, 0.5f, 1e-3f);
    EXPECT_EQ(group->alpha, 0.0f);
    engine::Time::timeScale = 1.0f;
    world.StepFrames(30);
    // Game time is now 1.5 seconds: the delay of 0.5 plus the duration of 1. The colour tween
    // needs the 30 frames after this to reach its 2 seconds.
    EXPECT_EQ(values.back(), 10.0f);
    world.StepFrames(30);
    EXPECT_EQ(fade->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // The loop ends at OutBounce, so that must remain the last enumerator for every ease to be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        // A value close to 1 just before the end shows that the curve arrives there without a
        // visible jump.
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.999f), 1.0f, 0.02f) << e;
    }
}

TEST_F(TweensTest, ACompletionMayDestroyTheTweenedObjectAndOthersRunOn) {
    engine::GameObject* fade = world.Find("Fade");
    // DestroyImmediate removes the target while the runner is still going through its list. The
    // Move tween comes later in that list and ends on the same frame, so its completion shows that
    // the pass went on.
    Tweens::Scale(*model, Vector3(2.0f), 0.5f).OnComplete([this] { engine::DestroyImmediate(world.Find("Model")); });
    Tweens::Move(*fade->transform(), Vector3(1.0f), 0.5f).OnComplete([this] { ++completed; });
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.Find("Model"), nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.log().CountOf(engine::LogType::Exception), 0) << world.log().Dump();
}

}  // namespace
}  // namespace platform
