/*
 * Checks the active scene's name on both sides of a one-second delay.
 */
#include "services/load_scene_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace services {
namespace {

TEST(LoadSceneManager, LoadsItsSceneAfterTheDelay) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Wait", "objects": [{"name": "Loader", "components": [
        {"type": "LoadSceneManager", "delay": 1.0, "sceneName": "MainMenu"}]}]})"));
    // 0.95 s falls just short of the 1.0 s delay; the next 0.1 s makes 1.05 s.
    world.StepSeconds(0.95f);
    EXPECT_EQ(world.ActiveSceneName(), "Wait");
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
}

}  // namespace
}  // namespace services
