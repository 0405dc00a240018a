/*
 * Checks the splash screen by stepping time and reading the bar's fill and the active scene. The
 * fixture loads the bundled splash before each of its tests, while the last test writes a tiny
 * project of its own to try a delay of zero.
 */
#include "shell/splash_loading.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shell {
namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadScene("Splash")); }
    float Fill() {
        return world.Find("Canvas/LoadingBarFrame/LoadingBar")->GetComponent<engine::Image>()->fillAmount();
    }

    engine::testing::World world;
};

TEST_F(SplashTest, EmptiesTheVersionLineAndClearsTheAppOpenFlag) {
    EXPECT_EQ(world.Find("Canvas/VersionText")->GetComponent<engine::Text>()->text, "");
    // The load in SetUp has already cleared the flag, so it is raised again to prove that a second
    // waking clears it.
    Splash_Loading::isShowAppOpen = true;
    ASSERT_TRUE(world.LoadScene("Splash"));
    EXPECT_FALSE(Splash_Loading::isShowAppOpen);
}

// The bundled splash fills its bar over 3 s, then waits 0.6 s.
TEST_F(SplashTest, LoadsTheMenuNoSoonerThanTheDelayAndItsWait) {
    world.StepSeconds(1.5f);
    // Half of the 3 s delay gives a fill of 1.5 / 3 = 0.5.
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    // 1.5 + 2.1 = 3.6 s is just the fill plus the wait, and the splash must still be up; the next
    // 0.1 s tips it over.
    world.StepSeconds(2.1f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(world.ActiveSceneName(), "Splash");
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
}

TEST_F(SplashTest, BarStallsAtTimeScaleZero) {
    world.StepSeconds(1.0f);
    engine::Time::timeScale = 0.0f;
    world.StepFrames(1);  // the bar shows the time up to the frame before
    const float fill = Fill();
    world.StepSeconds(10.0f);
    EXPECT_EQ(Fill(), fill);
    EXPECT_EQ(world.ActiveSceneName(), "Splash");
}

TEST(SplashLoading, InstantBarStillWaitsItsSixTenths) {
    // Declared before the world that reads it, so the folder outlives that world.
    engine::testing::TempDir data;
    data.Write("project.json", R"({"scenes": ["Start", "Next"]})");
    data.Write("scenes/Next.json", R"({"name": "Next", "objects": []})");
    data.Write("scenes/Start.json", R"({"name": "Start", "objects": [
        {"name": "Bar", "components": [{"type": "Image", "fillAmount": 0}]},
        {"name": "Splash", "components": [
            {"type": "Splash_Loading", "LoadingBar": {"ref": "Bar"}, "loadingDelayTime": 0, "SceneNext": "Next"}]}]})");
    engine::testing::World world(data.path());
    ASSERT_TRUE(world.LoadScene("Start"));
    world.StepSeconds(0.6f);
    EXPECT_EQ(world.ActiveSceneName(), "Start");
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "Next");
}

}  // namespace
}  // namespace shell
