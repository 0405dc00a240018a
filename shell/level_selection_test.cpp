/*
 * Builds a level screen from JSON, drives it by taps and direct calls, and checks both the buttons
 * and the stored numbers. Statuses turns what the buttons show back into status numbers, so the
 * tests can compare whole rows. Stored values are written before the screen opens or refreshes,
 * because that is when it reads them. The last test runs the bundled scene instead of a built one.
 */
#include "shell/level_selection.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/temp_project.h"
#include "engine/testing/wired_call.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace shell {
namespace {

using nlohmann::json;

json TapArea(float x, float y) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {100, 100}}};
}

// A null argument suits methods without parameters, such as NextButton; the level buttons pass
// their index.
json Call(const std::string& method, json arg = nullptr) {
    return json::array({engine::testing::WiredCall("Levels", "LevelSelection", method, arg)});
}

// `count` level buttons, each with its five marks, in a row of taps.
std::string LevelScene(int count) {
    json buttons = json::array();
    json refs = json::array();
    // Centres lie 130 apart and the areas are 100 wide, so a tap meets one button; button 11 is
    // centred at 630.
    for (int i = 0; i < count; ++i) {
        json marks = json::array();
        for (int m = 0; m < 5; ++m) marks.push_back({{"name", "Mark" + std::to_string(m)}});
        buttons.push_back({{"name", "Level" + std::to_string(i)},
                           {"components",
                            {TapArea(-800.0f + 130.0f * static_cast<float>(i), 0),
                             {{"type", "Image"}},
                             {{"type", "Button"}, {"onClick", Call("LevelButtonClicked", i)}}}},
                           {"children", marks}});
        refs.push_back({{"ref", "Canvas/Level" + std::to_string(i)}});
    }
    json canvas{{"name", "Canvas"}, {"layer", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", buttons}};
    canvas["children"].push_back(
        {{"name", "Next"},
         {"components",
          {TapArea(0, -400), {{"type", "Image"}}, {{"type", "Button"}, {"onClick", Call("NextButton")}}}}});
    // The panel starts hidden, so it takes the tap on Next to show it.
    canvas["children"].push_back({{"name", "Loading"},
                                  {"active", false},
                                  {"children", {{{"name", "Bar"}, {"components", {{{"type", "Image"}}}}}}}});
    // The refs follow button order, which the screen takes as the level number.
    json screen{{"type", "LevelSelection"},
                {"levelButtons", refs},
                {"LoadingPanel", {{"ref", "Canvas/Loading"}}},
                {"LoadingBar", {{"ref", "Canvas/Loading/Bar"}}},
                {"loadingDelayTime", 1.0},
                {"SceneNext", "Game"},
                {"ScenePrevious", "Modes"}};
    return json{{"name", "Levels"}, {"objects", {canvas, {{"name", "Levels"}, {"components", {screen}}}}}}.dump();
}

class LevelSelectionTest : public ::testing::Test {
protected:
    void Open(int count = 10) {
        ASSERT_TRUE(world.LoadSceneJson(LevelScene(count), "scenes/Levels.json"));
        world.StepFrames(1);
    }
    engine::GameObject& Level(int i) { return *world.Find("Canvas/Level" + std::to_string(i)); }
    bool Mark(int level, int mark) { return Level(level).transform()->GetChild(mark)->gameObject()->activeSelf(); }
    // The status each button shows, read back from its interactivity and marks.
    std::vector<int> Statuses(int count) {
        std::vector<int> statuses;
        for (int i = 0; i < count; ++i) {
            const bool interactable = Level(i).GetComponent<engine::Button>()->interactable;
            const bool m0 = Mark(i, 0), m1 = Mark(i, 1), m2 = Mark(i, 2), m4 = Mark(i, 4);
            // Zero stands for a look that fits no status, so a wrong mark fails the comparison.
            int status = 0;
            // Mark 3 is left out for statuses 5 and 1, since the last button hides it there; the
            // tests check it apart.
            if (!interactable && !m0 && !m1 && !m2 && m4)
                status = 5;
            else if (interactable && m0 && m1 && !m2 && !m4)
                status = 1;
            else if (interactable && m0 && m1 && m2 && !Mark(i, 3) && !m4)
                status = 2;
            else if (interactable && !m0 && m1 && !m2 && !Mark(i, 3) && !m4)
                status = 3;
            else if (interactable && !m0 && m1 && m2 && !Mark(i, 3) && !m4)
                status = 4;
            statuses.push_back(status);
        }
        return statuses;
    }
    // A fatal assertion needs a void function, and it ends only this helper, not the calling test.
    void Tap(const std::string& path) { ASSERT_TRUE(world.Tap(path)) << path; }
    int StoredInt(const std::string& key) {
        // The entry carries its type, so a value stored under another type fails here.
        const json entry = engine::testing::StoredPrefs(world)[key];
        EXPECT_EQ(entry["type"], "int") << key;
        return entry["value"].get<int>();
    }
    LevelSelection& screen() { return *world.Find("Levels")->GetComponent<LevelSelection>(); }

    // Declared before the world, whose constructor takes its path; members are destroyed in
    // reverse, so the project outlives the world.
    engine::testing::TempProject assets{{"Levels", "Game", "Modes"}};
    engine::testing::World world{assets.path()};
};

TEST_F(LevelSelectionTest, FreshInstallationOffersOnlyTheFirstLevel) {
    Open();
    // With nothing stored both numbers read 0, so level 0 is current and newest at once.
    EXPECT_EQ(Statuses(10), (std::vector<int>{1, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(Mark(0, 3));
    // A locked button shows the arrow too; only the last one loses it.
    EXPECT_TRUE(Mark(8, 3));
    EXPECT_FALSE(Mark(9, 3));
    EXPECT_TRUE(world.log().Contains("Mode:0"));
    EXPECT_TRUE(world.log().Contains("Unlocked Level:0"));
    // The counts also show that the screen refreshed once; a second pass would double them.
    EXPECT_EQ(world.log().Count("----Status:5"), 9);
    EXPECT_EQ(world.log().Count("----Status:1"), 1);
}

TEST_F(LevelSelectionTest, StatusTableFromTheStore) {
    // The rows cover a current level below, above and equal to the unlocked one.
    const struct {
        int current, unlocked;
        std::vector<int> statuses;
    } cases[] = {
        {2, 4, {4, 4, 2, 4, 3, 5, 5, 5, 5, 5}},
        {6, 4, {4, 4, 4, 4, 3, 5, 5, 5, 5, 5}},
        {9, 9, {4, 4, 4, 4, 4, 4, 4, 4, 4, 1}},
    };
    // One screen serves all the rows, so a mark left on by an earlier row would show up.
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        engine::PlayerPrefs::SetInt("CurrentLevel0", c.current);
        engine::PlayerPrefs::SetInt("unlockedLevel0", c.unlocked);
        screen().OnLevelSelectionActive();
        EXPECT_EQ(Statuses(10), c.statuses);
        EXPECT_FALSE(Mark(9, 3));
        // The loop runs just for current 6 over unlocked 4, where mark 0, which belongs to
        // statuses 1 and 2, must appear nowhere.
        for (int i = 0; c.current > c.unlocked && i < 10; ++i) EXPECT_FALSE(Mark(i, 0)) << i;
    }
}

TEST_F(LevelSelectionTest, UnlockAllOpensTenLevelsAndLeavesTheRestLocked) {
    // Two buttons beyond lastLevel show that unlocking stops at level 9, not at the button count.
    Open(12);
    screen().UnlockAllLevels();
    EXPECT_EQ(StoredInt("unlockedLevel0"), 9);
    // The current level is still 0 and now counts as passed, so it reads 2.
    EXPECT_EQ(Statuses(12), (std::vector<int>{2, 4, 4, 4, 4, 4, 4, 4, 4, 3, 5, 5}));
}

TEST_F(LevelSelectionTest, TappingAnOpenLevelMakesItCurrentAndLockedOnesDoNothing) {
    engine::PlayerPrefs::SetInt("unlockedLevel0", 4);
    Open();
    Tap("Canvas/Level3");
    EXPECT_EQ(StoredInt("CurrentLevel0"), 3);
    // Level 3 is current and below 4, which stays the newest.
    EXPECT_EQ(Statuses(5), (std::vector<int>{4, 4, 4, 2, 3}));
    // Level 7 lies past the unlocked 4, so the tap lands but the stored level stays 3.
    Tap("Canvas/Level7");
    EXPECT_EQ(StoredInt("CurrentLevel0"), 3);
}

TEST_F(LevelSelectionTest, NextShowsTheLoadingPanelAtOnceAndLoadsWhenTheBarIsFull) {
    Open();
    Tap("Canvas/Next");
    EXPECT_NE(world.Find("Canvas/Loading"), nullptr);
    // The bar takes 1.0 s: 0.9 s falls short, and 1.1 s also covers the frame spent after it is
    // full.
    world.StepSeconds(0.9f);
    EXPECT_EQ(world.ActiveSceneName(), "Levels");
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.ActiveSceneName(), "Game");
}

// The gameplay scene is the level screen's next scene, whether or not it is in the data yet.
TEST(BundledLevelScreen, PlayAsksForTheGameplayScene) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("LevelSelection"));
    world.StepFrames(1);
    ASSERT_TRUE(world.Tap("Canvas/PlayButton")) << "Canvas/PlayButton";
    world.StepSeconds(2.1f);
    // Either outcome proves that the scene was asked for.
    EXPECT_TRUE(world.ActiveSceneName() == "GameHero" || world.log().Contains("Scene 'GameHero' couldn't be loaded"))
        << world.log().Dump();
}

}  // namespace
}  // namespace shell
