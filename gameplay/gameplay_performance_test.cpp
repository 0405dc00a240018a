/*
 * Steps a small scene at fixed frame rates and reads back the lights, far planes and traffic
 * amount that GameplayPerformance leaves behind. The fixture builds a fresh world for each test,
 * and the seconds of successive Run calls add up.
 */
#include "gameplay/gameplay_performance.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/traffic/traffic_spawner.h"

namespace gameplay {
namespace {

// A hub with a traffic spawner, two cameras and the lights, stepped at a chosen frame rate.
class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
            {"name": "Traffic", "components": [{"type": "TrafficSpawner", "amount": 25}]},
            {"name": "Hub", "components": [{"type": "GameplayScript_Handler",
                "itsTrafficSpawner": {"ref": "Traffic"}}]},
            {"name": "Cam1", "components": [{"type": "Camera"}]},
            {"name": "Cam2", "components": [{"type": "Camera"}]},
            {"name": "Lights"},
            {"name": "Check", "components": [{"type": "GameplayPerformance",
                "cam1": {"ref": "Cam1"}, "cam2": {"ref": "Cam2"}, "lights": {"ref": "Lights"}}]}]})"))
            << world.log().Dump();
        lights = world.Find("Lights");
    }
    void Run(float seconds, float fps) {
        // The added 0.5 rounds to the nearest step; a product just under 201 would otherwise be
        // cut to 200.
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5f); ++i) world.engine().Step(1.0f / fps);
    }
    float Far(const char* name) { return world.Find(name)->GetComponent<engine::Camera>()->farClipPlane; }
    int Traffic() { return world.Find("Traffic")->GetComponent<platform::TrafficSpawner>()->amount; }

    engine::testing::World world;
    engine::GameObject* lights = nullptr;
};

TEST_F(PerformanceTest, ASlowSceneShedsLightsDistanceAndTrafficInThreeSteps) {
    // 201 steps of 0.05 s end just past the 10 s check and well before the traffic check at 15 s.
    Run(10.05f, 20.0f);
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_EQ(Far("Cam1"), 150.0f);
    EXPECT_EQ(Far("Cam2"), 200.0f);
    EXPECT_EQ(Traffic(), 25);
    Run(5.0f, 20.0f);
    EXPECT_EQ(Traffic(), 10);
    Run(5.0f, 20.0f);
    EXPECT_EQ(Traffic(), 7);
    EXPECT_EQ(Far("Cam2"), 150.0f);
}

TEST_F(PerformanceTest, ASmoothSceneIsLeftAlone) {
    Run(21.0f, 30.0f);
    EXPECT_TRUE(lights->activeSelf());
    // The scene sets no far plane, so this is the camera's default.
    EXPECT_EQ(Far("Cam1"), 1000.0f);
    EXPECT_EQ(Traffic(), 25);
}

TEST_F(PerformanceTest, SlowMotionDoesNotHideASlowFrameRate) {
    engine::Time::timeScale = 0.5f;
    // 20.1 real seconds are 10.05 game seconds, enough for the first check. 402 frames / 20.1 s
    // gives 20 fps; divided by game time it would read 40 and pass as smooth.
    Run(20.1f, 20.0f);
    engine::Time::timeScale = 1.0f;
    EXPECT_FALSE(lights->activeSelf());
}

}  // namespace
}  // namespace gameplay
