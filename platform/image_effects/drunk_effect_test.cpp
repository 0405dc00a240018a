/*
 * Checks that both camera effects show nothing while disabled, take effect once enabled, and
 * reject settings outside their ranges when a scene loads.
 */
#include "platform/image_effects/drunk_effect.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/image_effects/black_and_white_effect.h"

namespace platform {
namespace {

TEST(ImageEffects, SwayAndGreyOnlyWhileEnabled) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"},
        {"type": "DrunkEffect", "enabled": false, "amplitude": 0.05}, {"type": "BlackAndWhiteEffect", "enabled": false}]}]})"));
    DrunkEffect& drunk = *world.Find("Cam")->GetComponent<DrunkEffect>();
    BlackAndWhiteEffect& grey = *world.Find("Cam")->GetComponent<BlackAndWhiteEffect>();
    world.StepFrames(10);
    EXPECT_EQ(drunk.offset(), engine::Vector2(0.0f));
    EXPECT_EQ(grey.shownIntensity(), 0.0f);

    drunk.enabled = true;
    grey.enabled = true;
    engine::Time::timeScale = 0.05f;
    world.StepSeconds(0.5f);
    // At the default 0.5 cycles a second, 0.5 s gives phase 0.25 and sin(90°) = 1, the full 0.05.
    // On scaled time the phase would be only 0.0125 and the offset about 0.004.
    EXPECT_NEAR(drunk.offset().x, 0.05f, 1e-3f) << "a quarter cycle on real time, slow motion or not";
    world.StepSeconds(0.5f);
    EXPECT_NEAR(drunk.offset().x, 0.0f, 1e-3f);
    EXPECT_EQ(grey.shownIntensity(), 1.0f);
    // The time scale is static and not part of this world, so the test puts it back itself.
    engine::Time::timeScale = 1.0f;

    drunk.enabled = false;
    // Read without stepping a frame: the offset is reset by the disabling itself, not by a later
    // update.
    EXPECT_EQ(drunk.offset(), engine::Vector2(0.0f));
}

TEST(ImageEffects, BadSettingsAreRefused) {
    engine::testing::World world;
    EXPECT_FALSE(world.LoadSceneJson(
        R"({"objects": [{"name": "C", "components": [{"type": "BlackAndWhiteEffect", "intensity": 2}]}]})"));
    EXPECT_FALSE(
        world.LoadSceneJson(R"({"objects": [{"name": "C", "components": [{"type": "DrunkEffect", "speed": -1}]}]})"));
}

}  // namespace
}  // namespace platform
