/*
 * Drives the hero's experience in a scene with a slider and small graphs, checking level, life and
 * bar, and then the error values of the graph lookups. The expected numbers come from the
 * thresholds 100, 250 and 500 and the lives 100, 120 and 140.
 */
#include "gameplay/xp_manager_character.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "engine/ui/slider.h"
#include "gameplay/xp_manager.h"

namespace gameplay {
namespace {

constexpr const char* kHero = R"({"objects": [
    {"name": "Bar", "components": [{"type": "Slider"}]},
    {"name": "Graphs", "components": [{"type": "XpManager", "XPGroupList": [
        {"GraphName": "XP", "XPValueList": [100, 250, 500]},
        {"GraphName": "Life", "XPValueList": [100, 120, 140]},
        {"GraphName": "Empty"}]}]},
    {"name": "Hero", "components": [
        {"type": "XPManagerCharacter", "XPComponent": {"ref": "Graphs"}, "fillbar": {"ref": "Bar"}}]}]})";

class ExperienceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kHero)) << world.log().Dump();
        world.StepFrames(1);
    }
    XPManagerCharacter& hero() { return *world.Find("Hero")->GetComponent<XPManagerCharacter>(); }
    engine::Slider& bar() { return *world.Find("Bar")->GetComponent<engine::Slider>(); }
    XpManager& graphs() { return *world.Find("Graphs")->GetComponent<XpManager>(); }

    engine::testing::World world;
};

TEST_F(ExperienceTest, TheThresholdsRaiseTheLevelAndTheBarRunsBetweenThem) {
    hero().AddXpValue(90);
    EXPECT_EQ(hero().Level, 1);
    EXPECT_EQ(bar().minValue, 0.0f);
    EXPECT_EQ(bar().maxValue, 100.0f);
    EXPECT_EQ(bar().value(), 90.0f);
    // Reaching 100 exactly is enough, since the threshold is compared with <=. The bar then runs
    // from level 1's threshold to level 2's.
    hero().AddXpValue(10);
    EXPECT_EQ(hero().Level, 2);
    EXPECT_EQ(bar().minValue, 100.0f);
    EXPECT_EQ(bar().maxValue, 250.0f);
    EXPECT_EQ(hero().Life, 100) << "life is read before the level rises";
    hero().RefreshXP();
    EXPECT_EQ(hero().Life, 120);
}

TEST_F(ExperienceTest, ALotAtOnceRaisesOneLevelPerRefresh) {
    // 300 passes both 100 and 250, but a refresh compares only the current level's threshold: the
    // add gives level 2, the next refresh 3, and then 500 holds it there.
    hero().AddXpValue(300);
    EXPECT_EQ(hero().Level, 2);
    hero().RefreshXP();
    EXPECT_EQ(hero().Level, 3);
    hero().RefreshXP();
    EXPECT_EQ(hero().Level, 3);
}

// Past the graph's end the lookups say -2: the level stays, the bar shows full, life keeps.
TEST_F(ExperienceTest, PastTheGraphsTheLevelStaysAndTheBarIsFull) {
    // The add gives level 2 and the first two refreshes 3 and 4; the rest change nothing. The Life
    // graph has no level 4, so the 140 read at level 3 stays.
    hero().AddXpValue(600);
    for (int i = 0; i < 5; ++i) hero().RefreshXP();
    EXPECT_EQ(hero().Level, 4);
    EXPECT_EQ(hero().Life, 140);
    EXPECT_EQ(bar().minValue, 500.0f);
    EXPECT_EQ(bar().value(), bar().maxValue);
}

TEST_F(ExperienceTest, AGraphLookUpOutsideItsLevelsOrNamesSaysSo) {
    EXPECT_EQ(graphs().GetXPValue("XP", 1), 100.0f);
    EXPECT_EQ(graphs().GetXPValue("XP", 3), 500.0f);
    EXPECT_EQ(graphs().GetXPValue("XP", 0), -2.0f);
    EXPECT_EQ(graphs().GetXPValue("XP", 4), -2.0f);
    // A known name with no values is a level error and logs nothing. Names are case-sensitive, so
    // "xp" below is an unknown graph and does log.
    EXPECT_EQ(graphs().GetXPValue("Empty", 1), -2.0f);
    EXPECT_FALSE(world.log().Contains("GraphName is invalid!"));
    EXPECT_EQ(graphs().GetXPValue("xp", 1), -1.0f);
    EXPECT_TRUE(world.log().Contains("GraphName is invalid!"));
}

}  // namespace
}  // namespace gameplay
