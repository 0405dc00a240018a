/*
 * Steps an engine through a small gameplay scene and compares the six resulting settings at once
 * as an Outcome. The frame length passed to Step is what the setter measures, so a test picks a
 * band by picking a rate. The light's starting shadows matter as much, because traffic changes
 * only when they do.
 */
#include "shell/quality_setter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/traffic/traffic_spawner.h"

namespace shell {
namespace {

using engine::LightShadows;

// Four cameras, the main light with `shadows`, and the hub's traffic of 7 cars.
std::string GameplayScene(const std::string& shadows) {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 1; i <= 4; ++i)
        objects.push_back({{"name", "Cam" + std::to_string(i)}, {"components", {{{"type", "Camera"}}}}});
    objects.push_back({{"name", "Sun"}, {"components", {{{"type", "Light"}, {"shadows", shadows}}}}});
    // No band uses 7, so finding it afterwards proves that the traffic was left alone.
    objects.push_back({{"name", "Traffic"}, {"components", {{{"type", "TrafficSpawner"}, {"amount", 7}}}}});
    // The setter reaches the spawner through the hub and has no reference of its own, so the scene
    // needs this object.
    objects.push_back(
        {{"name", "Hub"},
         {"components", {{{"type", "GameplayScript_Handler"}, {"itsTrafficSpawner", {{"ref", "Traffic"}}}}}}});
    objects.push_back({{"name", "Quality"},
                       {"components",
                        {{{"type", "QualitySetter"},
                          {"cam1", {{"ref", "Cam1"}}},
                          {"cam2", {{"ref", "Cam2"}}},
                          {"cam3", {{"ref", "Cam3"}}},
                          {"cam4", {{"ref", "Cam4"}}},
                          {"lights", {{"ref", "Sun"}}}}}}});
    return nlohmann::json{{"name", "GameHero"}, {"objects", objects}}.dump();
}

struct Outcome {
    float cam1, cam2, cam3, cam4;
    LightShadows shadows;
    int traffic;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// GoogleTest finds this by its name and prints a failed comparison as readable values.
void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.cam1 << "/" << o.cam2 << "/" << o.cam3 << "/" << o.cam4 << " shadows " << static_cast<int>(o.shadows)
         << " traffic " << o.traffic;
}

float FarClip(engine::testing::World& world, const std::string& camera) {
    return world.Find(camera)->GetComponent<engine::Camera>()->farClipPlane;
}

Outcome Now(engine::testing::World& world) {
    return {FarClip(world, "Cam1"),
            FarClip(world, "Cam2"),
            FarClip(world, "Cam3"),
            FarClip(world, "Cam4"),
            world.Find("Sun")->GetComponent<engine::Light>()->shadows,
            world.Find("Traffic")->GetComponent<platform::TrafficSpawner>()->amount};
}

class QualitySetterTest : public ::testing::Test {
protected:
    void Open(const std::string& shadows) { ASSERT_TRUE(world.LoadSceneJson(GameplayScene(shadows))); }
    // Frames at a steady rate of `fps` for `seconds` of real time.
    void RunAt(float fps, float seconds) {
        const float frameTime = 1.0f / fps;
        for (float run = 0.0f; run < seconds; run += frameTime) world.engine().Step(frameTime);
    }
    // Qualified because the member's own name hides the free function.
    Outcome Now() { return shell::Now(world); }

    engine::testing::World world;
};

constexpr Outcome kLow{140, 180, 180, 140, LightShadows::None, 13};
constexpr Outcome kMedium{180, 220, 220, 220, LightShadows::Soft, 18};
// Differs from kTop in traffic alone, so a run tells the two bands apart only if it also changes
// the shadows.
constexpr Outcome kHigh{180, 250, 250, 250, LightShadows::Hard, 22};
constexpr Outcome kTop{180, 250, 250, 250, LightShadows::Hard, 25};

// 15.5 rounds to 16 and enters the medium band; 50.5 rounds to 50 and stays below the top band's
// 51. The starting shadows differ from the expected ones in each case, or the traffic would stay
// at 7; hence the low case starts with hard shadows.
TEST(QualitySetter, FirstCheckPicksTheBandWithHalvesRoundedToEven) {
    const struct {
        float fps;
        const char* startShadows;
        Outcome expected;
        const char* line;
    } cases[] = {
        {15.4f, "Hard", kLow, "Custom code for FPS <= 30"},    {15.5f, "None", kMedium, "Custom code for FPS <= 60"},
        {16.5f, "None", kMedium, "Custom code for FPS <= 60"}, {35.5f, "None", kHigh, "Custom code for FPS <= 60"},
        {36.5f, "None", kHigh, "Custom code for FPS <= 60"},   {50.5f, "None", kHigh, "Custom code for FPS <= 60"},
        {51.0f, "None", kTop, "Custom code for FPS > 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        // A fresh world per case makes the single step below its first check.
        engine::testing::World run;
        ASSERT_TRUE(run.LoadSceneJson(GameplayScene(c.startShadows)));
        run.engine().Step(1.0f / c.fps);
        EXPECT_EQ(Now(run), c.expected);
        EXPECT_TRUE(run.log().Contains(c.line));
    }
}

TEST_F(QualitySetterTest, TrafficKeepsItsValueWhenTheShadowsAlreadyMatch) {
    Open("Hard");
    RunAt(60.0f, 0.05f);
    EXPECT_EQ(Now(), (Outcome{180, 250, 250, 250, LightShadows::Hard, 7}));
}

TEST_F(QualitySetterTest, ChecksEveryTenSecondsAndChangesTrafficOnlyWithTheShadows) {
    Open("Hard");
    // The first check falls on the first frame and the next one ten seconds later, so 9.9 s end
    // just short of it and the 0.3 s that follow carry past it.
    RunAt(40.0f, 9.9f);
    EXPECT_EQ(Now().traffic, 7);
    RunAt(60.0f, 0.3f);  // second check, still hard shadows
    EXPECT_EQ(Now(), (Outcome{180, 250, 250, 250, LightShadows::Hard, 7}));
    RunAt(30.0f, 10.0f);
    EXPECT_EQ(Now(), kMedium);
    RunAt(60.0f, 10.0f);
    EXPECT_EQ(Now(), kTop);
}

TEST_F(QualitySetterTest, MeasuresRealFrameTimeInSlowMotion) {
    Open("None");
    engine::Time::timeScale = 0.05f;
    // Scaled time would be 1/600 s and read as 600 fps, the top band; the real 1/30 s gives
    // medium.
    world.engine().Step(1.0f / 30.0f);
    EXPECT_EQ(Now(), kMedium);
}

TEST_F(QualitySetterTest, AFrameThatTookNoTimeMeasuresNothing) {
    Open("Hard");
    engine::Time::timeScale = 0.0f;
    world.engine().Step(0.0f);
    // The far plane still has the value it had before any check, so nothing was applied. The 0.1 s
    // frame that follows reads as 10 fps although game time stands still.
    EXPECT_EQ(FarClip(world, "Cam1"), 1000.0f);
    world.engine().Step(1.0f / 10.0f);
    EXPECT_EQ(Now(), kLow);
}

}  // namespace
}  // namespace shell
