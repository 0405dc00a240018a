/*
 * Clicks the button in a small scene with a real hub and watches the time scale, the physics step
 * and the button's lock. The filling time is given to the hub, from which the filler takes it in
 * Start, so Load steps a frame before a test may click.
 */
#include "gameplay/smooth_image_filler.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {
namespace {

using engine::Time;

std::string Scene(float fillingTime) {
    return R"({"objects": [
        {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "fillingTime": )" +
           std::to_string(fillingTime) + R"(}]},
        {"name": "Button", "components": [{"type": "Button"}]},
        {"name": "Ring", "components": [{"type": "Image"}]},
        {"name": "Filler", "components": [{"type": "SmoothImageFiller",
            "fillButton": {"ref": "Button"}, "fillImage": {"ref": "Ring"}}]}]})";
}

class SlowMotionButtonTest : public ::testing::Test {
protected:
    void Load(float fillingTime) {
        ASSERT_TRUE(world.LoadSceneJson(Scene(fillingTime))) << world.log().Dump();
        world.StepFrames(1);
        button = world.Find("Button")->GetComponent<engine::Button>();
    }
    engine::testing::World world;
    engine::Button* button = nullptr;
};

TEST_F(SlowMotionButtonTest, SlowMotionLastsTheFillOnTheGameClock) {
    Load(2.5f);
    button->onClick.Invoke();
    EXPECT_EQ(Time::timeScale, 0.05f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.001f);
    EXPECT_FALSE(button->interactable);
    // Steps count unscaled seconds: at a scale of 0.05 the 2.5 s fill needs 50 of them, so 49
    // falls short and 50.1 is past the end.
    world.StepSeconds(49.0f);
    EXPECT_EQ(Time::timeScale, 0.05f);
    world.StepSeconds(1.1f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_TRUE(button->interactable);
}

TEST_F(SlowMotionButtonTest, ANonPositiveFillingTimeEndsAtOnce) {
    Load(0.0f);
    button->onClick.Invoke();
    // The click only starts the fill; the next Update finds a time of 0, takes the amount as 1 and
    // ends it.
    world.StepFrames(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace gameplay
