/*
 * Checks the director's clock and the order of its two events by stepping a test world. Load
 * builds a scene with one director and records what it raises in heard, which the tests compare as
 * a whole, so an extra event fails them as surely as a missing one.
 */
#include "platform/timeline/playable_director.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"

namespace platform {
namespace {

class Timeline : public ::testing::Test {
protected:
    void Load(const std::string& director) {
        ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Cut", "components": [)" + director + "]}]}"));
        PlayableDirector& d = this->director();
        d.played.Subscribe([this](PlayableDirector&) { heard.push_back("played"); });
        d.stopped.Subscribe([this](PlayableDirector&) { heard.push_back("stopped"); });
    }
    PlayableDirector& director() { return *world.Find("Cut")->GetComponent<PlayableDirector>(); }

    engine::testing::World world;
    std::vector<std::string> heard;
};

TEST_F(Timeline, PlaysForItsDurationWithOnePlayedAndOneStoppedInOrder) {
    Load(R"({"type": "PlayableDirector", "duration": 2.5})");
    director().Play();
    world.StepSeconds(1.0f);
    director().Play();  // starts over without a second notice
    // The clock went back to 0 at the second Play, so it now reads about 2.4 of 2.5 seconds;
    // without the restart it would have passed 3.4 and stopped.
    world.StepSeconds(2.4f);
    EXPECT_EQ(director().state(), PlayState::Playing);
    world.StepSeconds(0.2f);
    EXPECT_EQ(director().state(), PlayState::Paused);
    // Another second after the end shows that a finished director raises nothing more.
    world.StepSeconds(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(Timeline, StopEndsItOnceAndPlayOnAwakeStartsAtSceneStart) {
    Load(R"({"type": "PlayableDirector", "duration": 10, "playOnAwake": true})");
    world.StepFrames(1);
    EXPECT_EQ(director().state(), PlayState::Playing);
    director().Stop();
    // Neither this second Stop nor switching the object off below may add another stopped, since
    // the director is paused by then.
    director().Stop();
    world.Find("Cut")->SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(Timeline, SwitchingItsObjectOffStopsIt) {
    Load(R"({"type": "PlayableDirector", "duration": 10})");
    director().Play();
    world.StepFrames(3);
    world.Find("Cut")->SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"played", "stopped"}));
}

TEST(TimelineData, ADurationBelowZeroIsRefused) {
    engine::testing::World world;
    EXPECT_FALSE(world.LoadSceneJson(
        R"({"objects": [{"name": "C", "components": [{"type": "PlayableDirector", "duration": -1}]}]})"));
    EXPECT_TRUE(world.log().Contains("must be finite and zero or more"));
}

}  // namespace
}  // namespace platform
