/*
 * Checks the loop fraction against a playing animator and the choice of clock against the engine's
 * global time values.
 */
#include "movement/tq_time.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace com::quillon::games {
namespace {

using engine::Time;

TEST(tqTime, NormalizedTimeKeepsOnlyTheFractionOfTheCurrentLoop) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Body", "components": [
        {"type": "Animator", "runtimeAnimatorController": {"asset": "ThirdPerson/HeroAnimator"}}]}]})"));
    const engine::Animator* animator = world.Find("Body")->GetComponent<engine::Animator>();
    world.StepSeconds(2.3f);  // the one-second idle loop, in its third round
    ASSERT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
    // 2.3 loops leave 0.3; rounding to one decimal absorbs small stepping differences.
    EXPECT_FLOAT_EQ(tqTime::GetNormalizedTime(animator, 0, 1), 0.3f);
    EXPECT_EQ(tqTime::GetNormalizedTime(nullptr, 0, 2), 0.0f);
}

TEST(tqTime, UnscaledTimeOnlyWhileTheGameIsSlowedAndAskedFor) {
    engine::testing::World world;
    world.StepFrames(1);
    Time::timeScale = 0.5f;
    // A frame has to pass at the new scale before the two delta times differ.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(tqTime::deltaTime(), Time::deltaTime);
    tqTime::UseUnscaledTime(true);
    EXPECT_TRUE(tqTime::IsUnscaledTime());
    EXPECT_FLOAT_EQ(tqTime::deltaTime(), Time::unscaledDeltaTime);
    tqTime::ResetMotionTimeScale();
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The switch is still on here; a scale of 1 alone makes the answer false.
    EXPECT_FALSE(tqTime::IsUnscaledTime());
    // The switch is static, so it is put back for later tests.
    tqTime::UseUnscaledTime(false);
}

}  // namespace
}  // namespace com::quillon::games
