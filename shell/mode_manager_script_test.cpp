/*
 * Drives the mode screen in a simulated world and checks both what the buttons show and what
 * reaches the preferences. The fixture builds a small scene from JSON, lets a test seed
 * preferences, then opens the scene and steps a frame. Leaving is tested by stepping simulated
 * time past the loading delay and reading the active scene's name. The last test uses the bundled
 * scene instead of the JSON one.
 */
#include "shell/mode_manager_script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/player_prefs.h"
#include "engine/testing/temp_project.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

namespace shell {
namespace {

using nlohmann::json;

// Three mode buttons, each with an outline and its lock mark as child 1, and a wallet.
std::string ModeScene() {
    json buttons = json::array();
    json refs = json::array();
    for (int i = 0; i < 3; ++i) {
        // Label fills child 0 so that Lock lands on child 1. A brace list becomes a JSON object
        // when all its elements are pairs starting with a string, and an array otherwise, hence
        // the extra brace level around the lists of components.
        buttons.push_back({{"name", "Mode" + std::to_string(i)},
                           {"components", {{{"type", "Image"}}, {{"type", "Button"}}, {{"type", "Outline"}}}},
                           {"children", {{{"name", "Label"}}, {{"name", "Lock"}}}}});
        refs.push_back({{"ref", "Canvas/Mode" + std::to_string(i)}});
    }
    json canvas{{"name", "Canvas"}, {"layer", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", buttons}};
    // Appended after the buttons were copied into the canvas; the script finds its objects through
    // the path refs below, so sibling order does not matter.
    canvas["children"].push_back({{"name", "Coins"}, {"components", {{{"type", "Text"}}}}});
    canvas["children"].push_back({{"name", "Loading"},
                                  {"active", false},
                                  {"children", {{{"name", "Bar"}, {"components", {{{"type", "Image"}}}}}}}});
    json screen{{"type", "ModeManager_Script"},
                {"modeButtons", refs},
                {"UserCoinsText", {{"ref", "Canvas/Coins"}}},
                {"LoadingPanel", {{"ref", "Canvas/Loading"}}},
                {"LoadingBar", {{"ref", "Canvas/Loading/Bar"}}},
                {"loadingDelayTime", 0.5},
                {"SceneNext", "Levels"},
                {"ScenePrevious", "Menu"}};
    return json{{"name", "Modes"},
                {"objects",
                 {{{"name", "Wallet"}, {"components", {{{"type", "StoreScriptHandler"}}}}},
                  canvas,
                  {{"name", "Modes"}, {"components", {screen}}}}}}
        .dump();
}

class ModeScreenTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so that preferences can be seeded before Start
    // reads them.
    void Open() {
        ASSERT_TRUE(world.LoadSceneJson(ModeScene(), "scenes/Modes.json"));
        world.StepFrames(1);
    }
    engine::GameObject& Mode(int i) { return *world.Find("Canvas/Mode" + std::to_string(i)); }
    bool Playable(int i) { return Mode(i).GetComponent<engine::Button>()->interactable; }
    bool Outlined(int i) { return Mode(i).GetComponent<engine::Outline>()->enabled; }
    bool Locked(int i) { return Mode(i).transform()->GetChild(1)->gameObject()->activeSelf(); }
    ModeManager_Script& screen() { return *world.Find("Modes")->GetComponent<ModeManager_Script>(); }

    // Declared before the world, which takes its path: members are built in this order and
    // destroyed in reverse.
    engine::testing::TempProject assets{{"Modes", "Levels", "Menu"}};
    engine::testing::World world{assets.path()};
};

TEST_F(ModeScreenTest, OnlyTheFirstModeIsPlayable) {
    // A stored 2 would unlock all three buttons, so the checks below pass only if the refresh
    // resets it.
    engine::PlayerPrefs::SetInt("UnlockedMode", 2);
    engine::PlayerPrefs::SetInt("TotalCoinsEarned", 750);
    Open();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockedMode", -1), 0);
    EXPECT_TRUE(Playable(0));
    EXPECT_TRUE(Outlined(0));
    EXPECT_FALSE(Locked(0));
    for (int i : {1, 2}) {
        EXPECT_FALSE(Playable(i)) << i;
        EXPECT_FALSE(Outlined(i)) << i;
        EXPECT_TRUE(Locked(i)) << i;
    }
    EXPECT_EQ(world.Find("Canvas/Coins")->GetComponent<engine::Text>()->text, "750");
}

TEST_F(ModeScreenTest, ALockedModeChosenInCodeOutlinesNothingAndGoingOnStoresModeZero) {
    Open();
    // Calls the handler directly, because button 1 is not interactable.
    screen().ModeButtonClicked(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentMode", -1), 1);
    // Button 0 is unlocked but not current, 1 is current but locked, and 2 is neither.
    for (int i : {0, 1, 2}) EXPECT_FALSE(Outlined(i)) << i;
    EXPECT_FALSE(Playable(1));

    screen().GoNext();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentMode", -1), 0);
    EXPECT_NE(world.Find("Canvas/Loading"), nullptr);
    // Longer than the scene's 0.5 second loading delay.
    world.StepSeconds(0.7f);
    EXPECT_EQ(world.ActiveSceneName(), "Levels");
}

TEST_F(ModeScreenTest, BackLeavesThroughTheLoadingBar) {
    Open();
    screen().GoBack();
    EXPECT_NE(world.Find("Canvas/Loading"), nullptr);
    // No time has been stepped since GoBack, so the old scene must still be active.
    EXPECT_EQ(world.ActiveSceneName(), "Modes");
    world.StepSeconds(0.7f);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
}

TEST(BundledModeScreen, GoesOnToTheLevelScreen) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("ModeSelection"));
    world.StepFrames(1);
    // Relies on the bundled scene's own button wiring and scene names, which the JSON tests can't
    // cover.
    ASSERT_TRUE(world.Tap("Canvas/NextButton")) << "Canvas/NextButton";
    world.StepSeconds(2.1f);
    EXPECT_EQ(world.ActiveSceneName(), "LevelSelection");
}

}  // namespace
}  // namespace shell
