/*
 * Checks how the engine turns real time into game time. A table of cases counts FixedUpdate calls
 * for different time scales and step lengths, and a second test compares the scaled and unscaled
 * clocks after the same stretch of real time.
 */
#include "engine/schedule/time.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

class FixedCounter : public Behaviour {
public:
    int count = 0;
    float lastDelta = 0.0f;
    void FixedUpdate() override {
        ++count;
        lastDelta = Time::deltaTime;
    }
};

struct Case {
    float timeScale;
    float fixedDeltaTime;
    float gameSeconds;
    int expected;
};

class FixedSteps : public ::testing::TestWithParam<Case> {};

TEST_P(FixedSteps, CountPerSecondOfGameTime) {
    const Case c = GetParam();
    testing::World world;
    Time::timeScale = c.timeScale;
    Time::fixedDeltaTime = c.fixedDeltaTime;
    auto* counter = world.engine().CreateGameObject("C")->AddComponent<FixedCounter>();
    world.StepFrames(1);  // Start; no fixed step is due yet at any of these rates
    counter->count = 0;
    // Two game seconds at scale 0.5 take 4 real seconds and hold 200 steps of 0.01. At scale zero
    // the division is impossible, so the figure is used as real seconds and no step is expected.
    const float realSeconds = c.timeScale > 0 ? c.gameSeconds / c.timeScale : c.gameSeconds;
    world.StepSeconds(realSeconds);
    EXPECT_EQ(counter->count, c.expected);
    if (c.expected > 0) {
        EXPECT_FLOAT_EQ(counter->lastDelta, c.fixedDeltaTime);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(Case{1.0f, 0.02f, 1.0f, 50}, Case{0.5f, 0.01f, 1.0f, 100},
                                           Case{0.5f, 0.01f, 2.0f, 200}, Case{2.0f, 0.02f, 4.0f, 200},
                                           Case{0.0f, 0.02f, 3.0f, 0}));

TEST(Clock, ScaledAndUnscaledTimeAdvanceApart) {
    testing::World world;
    Time::timeScale = 0.25f;
    world.StepSeconds(2.0f);
    // Two real seconds at scale 0.25 make 0.5 game seconds, while the 120 frames follow real time.
    EXPECT_NEAR(Time::time, 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime, 2.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup, 2.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount, 120);
}

}  // namespace
}  // namespace engine
