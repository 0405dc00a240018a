/*
 * Runs the component in small scenes with simulated input and moving bodies, then checks the
 * panel, time scale, cursor and quit request. One scene covers the button and quit key through a
 * fixture; the other covers contacts with a trigger box. Input is released between presses because
 * the component reacts to the press and not to the held state.
 */
#include "combat/controller/display_controller.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// The panel starts inactive, and a scale of 0.25 is easy to tell from the normal 1.
constexpr const char* kPanel = R"({"name": "Panel", "objects": [
  {"name": "Menu", "active": false},
  {"name": "Toggle", "components": [{"type": "DisplayController", "displayObject": {"ref": "Menu"},
    "enabledTimeMod": 0.25, "triggerType": "Button", "triggerButton": "Menu", "QuitGameEnabled": true}]}]})";

class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.LoadSceneJson(kPanel).error(), "");
        // The first frame lets Start run, which hides the cursor before any input arrives.
        world.StepFrames(1);
        toggle = world.Find("Toggle")->GetComponent<DisplayController>();
        // Taken from the component's own reference, so the check below also proves that the
        // scene's reference resolved.
        menu = toggle->displayObject.get();
        ASSERT_NE(menu, nullptr);
    }
    void Hold(float Seconds) {
        TouchInput::PressButton("Menu");
        world.StepSeconds(Seconds);
        TouchInput::ReleaseButton("Menu");
        // Lets the release be seen, so that the next call counts as a new press.
        world.StepFrames(2);
    }
    engine::testing::World world;
    engine::GameObject* menu = nullptr;
    DisplayController* toggle = nullptr;
};

TEST_F(Panel, EachPressOfTheButtonSwitchesThePanelOnceHoweverLongItIsHeld) {
    EXPECT_FALSE(TouchInput::Current().cursorVisible) << "hidden while the panel is";
    Hold(0.5f);
    // Half a second spans many frames; a switch that read the held state would flip the panel over
    // and over.
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.25f);
    EXPECT_TRUE(TouchInput::Current().cursorVisible);
    EXPECT_EQ(TouchInput::Current().cursorLockState, platform::CursorLockMode::None);
    Hold(0.5f);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(TouchInput::Current().cursorLockState, platform::CursorLockMode::Locked);
}

TEST_F(Panel, TheQuitKeyQuitsOnlyWhileThePanelIsShown) {
    TouchInput::PressKey(KeyCode::Q);
    world.StepFrames(2);
    // Without this release the later press of the same key would not be a fresh one.
    TouchInput::ReleaseKey(KeyCode::Q);
    EXPECT_FALSE(world.engine().quitRequested());
    // Opens the panel directly, so the test depends on the quit key alone.
    toggle->Show();
    TouchInput::PressKey(KeyCode::Q);
    world.StepFrames(2);
    EXPECT_TRUE(world.engine().quitRequested());
}

// A doorway that shows its panel while a player stands in it.
constexpr const char* kDoorway = R"({"name": "Doorway", "objects": [
  {"name": "Sign", "active": false},
  {"name": "Door", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
    {"type": "DisplayController", "displayObject": {"ref": "Sign"}, "collisionOnTags": true, "collisionTag": "Player"}]},
  {"name": "Thug", "tag": "Enemy", "transform": {"position": [20, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]},
  {"name": "Hero", "tag": "Player", "transform": {"position": [-20, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]}]})";

TEST(DisplayContact, OnlyTheTaggedVisitorShowsThePanelWhileInsideIt) {
    engine::testing::World world;
    ASSERT_EQ(world.LoadSceneJson(kDoorway).error(), "");
    world.StepFrames(1);
    engine::GameObject* sign = world.Find("Door")->GetComponent<DisplayController>()->displayObject.get();
    // Places the visitor at X and leaves 0.1 s for the physics to report the contact. The box
    // reaches 1 unit from the centre and the spheres have radius 0.5, so 0 is inside and 20 well
    // outside.
    const auto visit = [&](const char* Who, float X) {
        world.Find(Who)->transform()->SetPosition(engine::Vector3(X, 0.0f, 0.0f));
        world.StepSeconds(0.1f);
    };
    visit("Thug", 0.0f);
    EXPECT_FALSE(sign->activeSelf()) << "another tag";
    // The enemy is still in the doorway, so the player's entry must count on its own.
    visit("Hero", 0.0f);
    EXPECT_TRUE(sign->activeSelf());
    // Leaving passes the same tag check as entering; without it the panel would close while the
    // player is still inside.
    visit("Thug", 20.0f);
    EXPECT_TRUE(sign->activeSelf()) << "the other tag leaving changes nothing";
    visit("Hero", -20.0f);
    EXPECT_FALSE(sign->activeSelf());
}

}  // namespace
}  // namespace QORToolkit
