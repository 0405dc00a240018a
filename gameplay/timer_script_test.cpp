/*
 * Checks the mission clock and the one-shot timer in a scene built from JSON and stepped by
 * simulated time. StartAt waits for a whole second and starts the clock through the level's
 * handler. The tests then step to chosen moments and read the label, its colour, the sound and the
 * log.
 */
#include "gameplay/timer_script.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "gameplay/level_model_handler.h"

namespace gameplay {
namespace {

// Clock begins inactive, and the first test expects SetTime to have activated it. Flag makes the
// one-shot timer visible: its event deactivates that object.
constexpr const char* kClockScene = R"({"objects": [
    {"name": "Label", "components": [{"type": "Text"}]},
    {"name": "Hub", "components": [{"type": "GameplayScript_Handler", "timerText": {"ref": "Label"}}]},
    {"name": "Clock", "active": false, "components": [
        {"type": "AudioSource", "clip": {"asset": "Audio/Phone/Beep"}}, {"type": "TimerScript"}]},
    {"name": "Level", "components": [{"type": "LevelModel_Handler", "TimerObject": {"ref": "Clock"}}]},
    {"name": "Flag"},
    {"name": "Once", "components": [{"type": "TimerRunningScript", "_onTimerEnd": [
        {"target": {"ref": "Flag"}, "component": "GameObject", "method": "SetActive", "arg": false}]}]}]})";

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kClockScene)) << world.log().Dump();
        world.StepFrames(1);
    }
    // Starts the clock just after a whole second of game time.
    void StartAt(int min, int sec) {
        // The clock works in whole seconds, so starting at most 0.02 s past one puts later
        // readings in known seconds. Waiting for 2 gives the base that the absolute times in the
        // tests rely on.
        while (engine::Time::time < 2.0f || engine::Time::time - std::floor(engine::Time::time) > 0.02f)
            world.StepFrames(1);
        world.Find("Level")->GetComponent<LevelModel_Handler>()->SetTime(min, sec);
        world.StepFrames(1);
    }
    void StepToTime(float time) { world.StepSeconds(time - engine::Time::time); }
    engine::Text& label() { return *world.Find("Label")->GetComponent<engine::Text>(); }
    bool Beeping() { return world.Find("Clock")->GetComponent<engine::AudioSource>()->isPlaying(); }

    engine::testing::World world;
};

TEST_F(ClockTest, AMinuteCountsDownTurnsRedWithOneBeepAtTenAndFailsAtZero) {
    StartAt(1, 0);
    EXPECT_TRUE(world.Find("Clock")->activeSelf());
    EXPECT_EQ(label().text, "00:59");
    EXPECT_EQ(label().color, engine::Colors::white());
    // The clock wrapped to 59 at time 2, so at 50 it reads 59 + 2 - 50 = 11.
    StepToTime(50.5f);
    EXPECT_EQ(label().text, "00:11");
    EXPECT_FALSE(Beeping());
    // The reading became 10 at 51; 0.2 s later the 0.1 s delay before the beep has passed too.
    StepToTime(51.2f);
    EXPECT_EQ(label().text, "00:10");
    EXPECT_EQ(label().color, engine::Colors::red());
    EXPECT_TRUE(Beeping());
    StepToTime(51.8f);
    EXPECT_FALSE(Beeping()) << "one beep, not one a frame";
    StepToTime(60.5f);
    EXPECT_EQ(label().text, "00:01");
    EXPECT_FALSE(world.log().Contains("LevelFailed"));
    StepToTime(61.1f);
    EXPECT_EQ(world.log().Count("LevelFailed"), 1);
    EXPECT_FALSE(world.Find("Clock")->GetComponent<TimerScript>()->isTimeStart);
}

TEST_F(ClockTest, TheClockReadsMinutesAndSecondsWithLeadingZeros) {
    for (const auto& [min, sec, first, later] : std::vector<std::tuple<int, int, std::string, std::string>>{
             {0, 5, "00:05", "00:01"}, {12, 45, "12:45", "12:41"}, {5, 7, "05:07", "05:03"}}) {
        SCOPED_TRACE(first);
        // Called again by hand so that each case gets a freshly loaded scene.
        SetUp();
        StartAt(min, sec);
        EXPECT_EQ(label().text, first);
        // From just past a whole second, 4.5 s crosses four more, so 45 becomes 41.
        world.StepSeconds(4.5f);
        EXPECT_EQ(label().text, later);
    }
}

// Five seconds do not wrap into a minute that is not there.
TEST_F(ClockTest, FiveSecondsFailAtZeroWithoutWrapping) {
    StartAt(0, 5);
    // Started at 2, the clock reads 5 + 2 - 6 = 1 here. At 7 it reaches 0, and Update returns
    // before Show, which leaves 00:01 on the label.
    StepToTime(6.9f);
    EXPECT_EQ(label().text, "00:01");
    StepToTime(7.1f);
    EXPECT_TRUE(world.log().Contains("LevelFailed"));
    EXPECT_EQ(label().text, "00:01");
}

TEST_F(ClockTest, TheOneShotTimerFiresOnceAtFiveSeconds) {
    // SetUp has already stepped one frame; 4.8 s more stays under five, and the next 0.3 s passes
    // it.
    world.StepSeconds(4.8f);
    EXPECT_TRUE(world.Find("Flag"));
    world.StepSeconds(0.3f);
    EXPECT_FALSE(world.Find("Flag"));
    world.StepSeconds(10.0f);
    EXPECT_EQ(world.log().Count("Function Called!"), 1);
}

}  // namespace
}  // namespace gameplay
