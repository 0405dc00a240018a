#include "combat/controller/display_controller.h"

#include <gtest/gtest.h>

#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

constexpr const char* kPanel = R"({"name": "Panel", "objects": [
  {"name": "Menu", "active": false},
  {"name": "Toggle", "components": [{"type": "DisplayController", "displayObject": {"ref": "Menu"},
    "enabledTimeMod": 0.25, "triggerType": "Button", "triggerButton": "Menu", "QuitGameEnabled": true}]}]})";

class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.LoadSceneJson(kPanel).error(), "");
        world.StepFrames(1);
        toggle = world.Find("Toggle")->GetComponent<DisplayController>();
        menu = toggle->displayObject.get();
        ASSERT_NE(menu, nullptr);
    }
    void Hold(float Seconds) {
        TouchInput::PressButton("Menu");
        world.StepSeconds(Seconds);
        TouchInput::ReleaseButton("Menu");
        world.StepFrames(2);
    }
    engine::testing::World world;
    engine::GameObject* menu = nullptr;
    DisplayController* toggle = nullptr;
};

TEST_F(Panel, EachPressOfTheButtonSwitchesThePanelOnceHoweverLongItIsHeld) {
    EXPECT_FALSE(TouchInput::Current().cursorVisible) << "hidden while the panel is";
    Hold(0.5f);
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
    TouchInput::ReleaseKey(KeyCode::Q);
    EXPECT_FALSE(world.engine().quitRequested());
    toggle->Show();
    TouchInput::PressKey(KeyCode::Q);
    world.StepFrames(2);
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace
}  // namespace QORToolkit
