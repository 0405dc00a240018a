/*
 * Times the bar through a small owner component that starts the routine and records its end. Go
 * runs the coroutine up to its first wait or its end, so the first value can be read before a
 * frame is stepped. After that the tests watch the fill and the end flag apart, because with a
 * wait the two change on different frames.
 */
#include "shell/loading_bar_routine.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"

#include "engine/core/register_type.h"

namespace shell {
namespace {

// A screen that only owns the bar and notes when the routine ended.
class BarOwner : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bar;
    float delay = 0.0f;
    bool done = false;

    template <class F> void Fields(F& f) {
        f("bar", bar);
        f("delay", delay);
    }
    void Go() { StartCoroutine(Run()); }

private:
    engine::Routine Run() {
        co_await LoadingBarRoutine::Fill(bar, delay);
        done = true;
    }
};
ENGINE_COMPONENT(BarOwner);

class LoadingBarTest : public ::testing::Test {
protected:
    BarOwner& Owner(float delay) {
        // The bar starts at 0.3, so reading 0 after Go proves the reset.
        const std::string scene = R"({"name": "Screen", "objects": [
            {"name": "Bar", "components": [{"type": "Image", "fillAmount": 0.3}]},
            {"name": "Owner", "components": [{"type": "BarOwner", "bar": {"ref": "Bar"}, "delay": )" +
                                  std::to_string(delay) + "}]}]}";
        // A fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(world.LoadSceneJson(scene));
        world.StepFrames(1);  // the owner starts its bar from a frame, as a button press would
        return *world.Find("Owner")->GetComponent<BarOwner>();
    }
    float Fill() { return world.Find("Bar")->GetComponent<engine::Image>()->fillAmount(); }

    engine::testing::World world;
};

TEST_F(LoadingBarTest, ZeroDelayIsFullOnTheSecondFrameAndDoneOnTheThird) {
    BarOwner& owner = Owner(0.0f);
    owner.Go();
    // Go showed progress 0 and then added the last frame's delta; any time above 0 fills a
    // zero-delay bar on the next step.
    EXPECT_EQ(Fill(), 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(owner.done);
    world.StepFrames(1);
    EXPECT_TRUE(owner.done);
}

TEST_F(LoadingBarTest, NegativeDelayIsDoneAtOnce) {
    BarOwner& owner = Owner(-1.0f);
    owner.Go();
    // The routine reaches its end without a wait, so no frame is needed.
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(owner.done);
}

TEST_F(LoadingBarTest, EndsOneFrameAfterTheBarFirstShowsFull) {
    BarOwner& owner = Owner(0.5f);
    owner.Go();
    int frames = 0;
    // The cap of 100 frames ends the loop if the bar never fills.
    while (Fill() < 1.0f && frames < 100) {
        EXPECT_FALSE(owner.done);
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);  // half a second of 1/60 s frames
    EXPECT_FALSE(owner.done);
    world.StepFrames(1);
    EXPECT_TRUE(owner.done);
}

TEST_F(LoadingBarTest, StallsAtTimeScaleZero) {
    BarOwner& owner = Owner(1.0f);
    owner.Go();
    world.StepSeconds(0.5f);
    engine::Time::timeScale = 0.0f;
    world.StepFrames(1);  // the bar shows the time up to the frame before
    const float half = Fill();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    world.StepSeconds(5.0f);
    // Zero deltas leave the elapsed time untouched, so the same number is written again and exact
    // equality holds.
    EXPECT_EQ(Fill(), half);
    EXPECT_FALSE(owner.done);
    engine::Time::timeScale = 1.0f;
    // A little under half a second is left; 0.6 s also covers the closing frame.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(owner.done);
}

}  // namespace
}  // namespace shell
