/*
 * Drives the settings panel through taps and slider changes in a scene built from JSON, then
 * checks the sources, sprites, stored values and log. The scene starts with the panel inactive,
 * and Open() loads it, steps a frame and activates the panel, so the panel's OnEnable runs with a
 * sound manager already awake. Each test has to call Open() before it uses the other helpers,
 * which look up the panel's objects or dereference the manager's instance.
 */
#include "shell/nx_setting_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/stored_prefs.h"
#include "engine/testing/wired_call.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "shell/nx_sound_center.h"
#include "shell/testing/sound_center_object.h"

namespace shell {
namespace {

using nlohmann::json;

// Builds one control whose event is wired to a method on the panel's component. The component
// finds it through the path "Canvas/Panel/" plus its name, so the names here have to match the
// refs in SettingsScene().
json Control(const std::string& name, float y, const std::string& type, const std::string& event,
             const std::string& method) {
    // The starting sprite "none" is neither "muted" nor "unmuted", so a sprite check passes only
    // after ShowSwitch has set the image.
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"anchoredPosition", {0, y}}, {"sizeDelta", {300, 80}}},
              {{"type", "Image"}, {"sprite", "none"}},
              {{"type", type}, {event, {engine::testing::WiredCall("Canvas/Panel", "NX_SettingManager", method)}}}}}};
}

// A playing sound manager and a closed settings panel.
std::string SettingsScene() {
    json sound = testing::SoundCenterObject({{"bgMenuClips", {{{"asset", "Audio/Music/MainMenu_Theme01"}}}},
                                             {"buttonClips", {{{"asset", "Audio/UI/ButtonClick"}}}}});
    json panel{{"name", "Panel"},
               {"active", false},
               {"components",
                {{{"type", "NX_SettingManager"},
                  {"soundSlider", {{"ref", "Canvas/Panel/SoundSlider"}}},
                  {"musicSlider", {{"ref", "Canvas/Panel/MusicSlider"}}},
                  {"soundButton", {{"ref", "Canvas/Panel/SoundButton"}}},
                  {"musicButton", {{"ref", "Canvas/Panel/MusicButton"}}},
                  {"muteSprite", "muted"},
                  {"UnmuteSprite", "unmuted"}}}},
               {"children",
                {Control("SoundButton", 300, "Button", "onClick", "SoundButtonClicked"),
                 Control("MusicButton", 150, "Button", "onClick", "MusicButtonClicked"),
                 Control("SoundSlider", 0, "Slider", "onValueChanged", "SoundVolumeChanged"),
                 Control("MusicSlider", -150, "Slider", "onValueChanged", "MusicVolumeChanged")}}};
    json canvas{{"name", "Canvas"}, {"layer", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", {panel}}};
    json ads{{"name", "Ads"}, {"components", {{{"type", "MyAdsScript"}, {"debugMode", "Enable"}}}}};
    return json{{"name", "Menu"}, {"objects", {ads, sound, canvas}}}.dump();
}

class SettingsTest : public ::testing::Test {
protected:
    void Open() {
        ASSERT_TRUE(world.LoadSceneJson(SettingsScene())) << world.log().Dump();
        world.StepFrames(1);
        // The panel is looked up through the canvas's transform while it is still inactive;
        // activating it is what runs OnEnable.
        world.Find("Canvas")->transform()->Find("Panel")->gameObject()->SetActive(true);
    }
    void Tap(const std::string& path) { ASSERT_TRUE(world.Tap(path)) << path; }
    engine::Slider& Slider(const std::string& name) {
        return *world.Find("Canvas/Panel/" + name)->GetComponent<engine::Slider>();
    }
    std::string Sprite(const std::string& name) {
        return world.Find("Canvas/Panel/" + name)->GetComponent<engine::Image>()->sprite;
    }
    json Stored(const std::string& key) { return engine::testing::StoredPrefs(world)[key]; }
    NX_SoundCenter& sound() { return *NX_SoundCenter::instance; }

    engine::testing::World world;
};

TEST_F(SettingsTest, FreshInstallationShowsEverythingOnAtFullVolume) {
    Open();
    EXPECT_EQ(Slider("SoundSlider").value(), 1.0f);
    EXPECT_EQ(Slider("MusicSlider").value(), 1.0f);
    EXPECT_TRUE(Slider("SoundSlider").interactable);
    EXPECT_TRUE(Slider("MusicSlider").interactable);
    EXPECT_EQ(Sprite("SoundButton"), "unmuted");
    EXPECT_EQ(Sprite("MusicButton"), "unmuted");
    // OnSettingEnabled logs each slider value, and fmt prints 1.0f as "1", so full volume on both
    // gives two such lines.
    int volumeLines = 0;
    for (const auto& line : world.log().lines()) volumeLines += line.text == "1";
    EXPECT_EQ(volumeLines, 2);
}

TEST_F(SettingsTest, SoundSwitchClicksWhileStillAudibleThenMutes) {
    Open();
    Tap("Canvas/Panel/SoundButton");
    // The switch was on, so the tap stores 0, which stands for muted.
    EXPECT_EQ(Stored("MuteSound"), json({{"type", "int"}, {"value", 0}}));
    // Playing and muted together show the order: the click started first, and muting silences the
    // source without stopping it.
    EXPECT_TRUE(sound().buttonAudioSource->isPlaying());
    EXPECT_TRUE(sound().buttonAudioSource->mute);
    EXPECT_EQ(Sprite("SoundButton"), "muted");
    EXPECT_FALSE(Slider("SoundSlider").interactable);
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Sound_off"));

    Tap("Canvas/Panel/SoundButton");
    EXPECT_EQ(Stored("MuteSound")["value"], 1);
    EXPECT_FALSE(sound().buttonAudioSource->mute);
    EXPECT_EQ(Sprite("SoundButton"), "unmuted");
    EXPECT_TRUE(Slider("SoundSlider").interactable);
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Sound_on"));
}

TEST_F(SettingsTest, MusicSwitchMutesTheMusic) {
    Open();
    Tap("Canvas/Panel/MusicButton");
    EXPECT_EQ(Stored("MuteMusic")["value"], 0);
    EXPECT_TRUE(sound().bgAudioSource->mute);
    EXPECT_FALSE(Slider("MusicSlider").interactable);
    EXPECT_TRUE(world.log().Contains("KZAnalytics EVENT: Music_off"));
    // Closing and reopening runs OnEnable again, so this sprite comes from the stored 0 and not
    // from the tap.
    world.Find("Canvas/Panel")->SetActive(false);
    world.Find("Canvas")->transform()->Find("Panel")->gameObject()->SetActive(true);
    EXPECT_EQ(Sprite("MusicButton"), "muted");
}

TEST_F(SettingsTest, SlidersApplyAndStoreTheirVolumes) {
    Open();
    // SetValue raises onValueChanged, unlike the SetValueWithoutNotify used on opening, so the
    // wired method runs. 0.25 and 0.5 are exact in binary, which lets these checks use plain
    // equality.
    Slider("SoundSlider").SetValue(0.25f);
    Slider("MusicSlider").SetValue(0.5f);
    EXPECT_EQ(sound().buttonAudioSource->volume(), 0.25f);
    EXPECT_EQ(sound().bgAudioSource->volume(), 0.5f);
    EXPECT_EQ(Stored("SoundVolume"), json({{"type", "float"}, {"value", 0.25}}));
    EXPECT_EQ(Stored("musicVolume")["value"], 0.5);
}

}  // namespace
}  // namespace shell
