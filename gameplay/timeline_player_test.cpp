/*
 * Plays a two-second timeline in a scene built from JSON and checks which of three objects are
 * active during and after it. Each case picks an ordinary or an end timeline, and whether the
 * director runs out or is stopped by hand. A second play at the end of the case shows through the
 * log that each handler ran only once.
 */
#include "gameplay/timeline_player.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/timeline/playable_director.h"

namespace gameplay {
namespace {

// The cut scene swaps the level's objects once each way, whether it ends or is stopped.
TEST(TimelinePlayer, SwapsTheLevelAndTheCutSceneOnPlayedAndStopped) {
    struct Case {
        bool end;
        bool stop;
        bool levelWhilePlaying, cutWhilePlaying, endWhilePlaying;
        bool levelAfter, cutAfter, endAfter;
    };
    // In order: runs out, stopped early, end timeline running out. The six flags after the first
    // two are Level, Cut and End while playing, then the same three afterwards.
    for (const Case& c : {Case{false, false, false, true, false, true, false, false},
                          Case{false, true, false, true, false, true, false, false},
                          Case{true, false, true, false, true, false, false, false}}) {
        SCOPED_TRACE(c.end);
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(std::string(R"({"objects": [
            {"name": "Level"}, {"name": "Cut", "active": false}, {"name": "End", "active": false},
            {"name": "Director", "components": [{"type": "PlayableDirector", "duration": 2},
                {"type": "TimelinePlayer", "CutSceneData": {"ref": "Cut"}, "LevelData": {"ref": "Level"},
                 "CutSceneEndData": {"ref": "End"}, "isEndTimeline": )") +
                                        (c.end ? "true" : "false") + "}]}]}"))
            << world.log().Dump();
        // Find serves as the visibility check: the expectations rely on it returning null for an
        // inactive object.
        auto Shown = [&](const char* name) { return world.Find(name) != nullptr; };
        auto* timeline = world.Find("Director")->GetComponent<TimelinePlayer>();
        timeline->StartTimeline();
        world.StepFrames(1);
        EXPECT_EQ(Shown("Level"), c.levelWhilePlaying);
        EXPECT_EQ(Shown("Cut"), c.cutWhilePlaying);
        EXPECT_EQ(Shown("End"), c.endWhilePlaying);
        if (c.stop) {
            world.Find("Director")->GetComponent<platform::PlayableDirector>()->Stop();
            world.StepFrames(1);
        } else {
            // Just over the two-second duration, so the director stops by itself.
            world.StepSeconds(2.1f);
        }
        EXPECT_EQ(Shown("Level"), c.levelAfter);
        EXPECT_EQ(Shown("Cut"), c.cutAfter);
        EXPECT_EQ(Shown("End"), c.endAfter);
        timeline->StartTimeline();
        world.StepSeconds(2.1f);
        EXPECT_EQ(world.log().Count("Director_Played"), 1);
        EXPECT_EQ(world.log().Count("Director_Stopped"), 1);
    }
}

}  // namespace
}  // namespace gameplay
