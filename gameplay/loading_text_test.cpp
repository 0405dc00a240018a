/*
 * Steps a one-label scene through three lines and checks the text at moments when no line is half
 * typed.
 */
#include "gameplay/loading_text.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"

namespace gameplay {
namespace {

TEST(LoadingTextTest, ShowsEachLineInTurnThenStops) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Label", "components": [{"type": "Text"},
        {"type": "LoadingText", "text": {"ref": "Label"}, "loadingStrings": ["one", "two", "three"]}]}]})"))
        << world.log().Dump();
    auto* label = world.Find("Label")->GetComponent<engine::Text>();
    world.StepFrames(1);
    EXPECT_EQ(label->text, "one");
    // The second line starts at 1.5 s and takes 1 s to type; 0.05 s is slack.
    world.StepSeconds(1.5f + 1.05f);
    EXPECT_EQ(label->text, "two");
    // Waits run from line start to line start, so the third begins at 3 s and is complete by 4.05
    // s.
    world.StepSeconds(1.5f);
    EXPECT_EQ(label->text, "three");
    world.StepSeconds(5.0f);
    EXPECT_EQ(label->text, "three");
    EXPECT_EQ(world.Find("Label")->GetComponent<LoadingText>()->count, 3);
}

}  // namespace
}  // namespace gameplay
