/*
 * Steps a small scene in fixed 0.025 s frames and reads the shown figure as text. The scene sets
 * no interval, so the default 0.25 s applies.
 */
#include "shell/fps_scaler.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"

namespace shell {
namespace {

constexpr const char* kScene = R"({"name": "Fps", "objects": [
    {"name": "Figure", "components": [{"type": "Text"}]},
    {"name": "Meter", "components": [{"type": "FPS_Scaler", "_FPSMeasureText": {"ref": "Figure"}}]}]})";

class FpsScalerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    const std::string& figure() { return world.Find("Figure")->GetComponent<engine::Text>()->text; }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) world.engine().Step(dt);
    }

    engine::testing::World world;
};

// The frame that starts the meter is counted in its first interval.
TEST_F(FpsScalerTest, ShowsANewFigureOnceMoreThanTheIntervalHasPassed) {
    // The first frame starts the clock, so 11 frames span only 10 gaps, 0.25 s.
    Frames(11, 0.025f);
    EXPECT_EQ(figure(), "");
    Frames(1, 0.025f);
    EXPECT_EQ(figure(), "43.64");
    Frames(10, 0.025f);
    EXPECT_EQ(figure(), "43.64");
    // The count restarted at zero, so 11 frames over 0.275 s give 40.00.
    Frames(1, 0.025f);
    EXPECT_EQ(figure(), "40.00");
}

TEST_F(FpsScalerTest, MeasuresRealTimeAtAnyTimeScale) {
    engine::Time::timeScale = 0.05f;
    // 12 frames reach the first figure and 11 more the second; scaled time would come to 0.0275 s,
    // too short for either.
    Frames(23, 0.025f);
    EXPECT_EQ(figure(), "40.00");
}

}  // namespace
}  // namespace shell
