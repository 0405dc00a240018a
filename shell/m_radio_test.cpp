/*
 * Drives the radio panel in a small scene built from JSON and watches two audio sources, one for
 * music and one for clicks. Expectations cover the panel's flag, its picture, the music's state
 * and what reaches the stored preferences.
 */
#include "shell/m_radio.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/world.h"
#include "engine/ui/image.h"
#include "shell/nx_sound_center.h"
#include "shell/testing/sound_center_object.h"

namespace shell {
namespace {

using nlohmann::json;

// The gameplay scene's hub, a sound manager playing a menu track and the radio panel.
std::string RadioScene() {
    json sound = testing::SoundCenterObject({{"bgMenuClips", {{{"asset", "Audio/Music/MainMenu_Theme01"}}}}});
    // The hub supplies the click clip; without a hub the panel's buttons make no sound.
    json hub{{"name", "Hub"},
             {"components",
              {{{"type", "GameplayScript_Handler"},
                {"isPlayRadio", false},
                {"radioBtnsSound", {{"asset", "Audio/UI/ButtonClick"}}}}}}};
    // The picture and the panel script share one object, so the reference to "Radio" points back
    // at its own object.
    json radio{{"name", "Radio"},
               {"components",
                {{{"type", "Image"}, {"sprite", "none"}},
                 {{"type", "MRadio"},
                  {"pauseSprite", "paused"},
                  {"resumeSprite", "playing"},
                  {"ResumePauseImage", {{"ref", "Radio"}}}}}}};
    return json{{"name", "Play"}, {"objects", {hub, sound, radio}}}.dump();
}

class RadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(RadioScene()));
        world.StepFrames(1);
        // Music has to be playing already, or the checks that it stops would prove nothing.
        music().Play();
    }
    // Usable only while the panel is active, because Find returns null for it once it is closed.
    MRadio& radio() { return *world.Find("Radio")->GetComponent<MRadio>(); }
    engine::AudioSource& music() { return *NX_SoundCenter::instance->bgAudioSource; }
    engine::AudioSource& clicks() { return *NX_SoundCenter::instance->buttonAudioSource; }
    std::string Sprite() { return world.Find("Radio")->GetComponent<engine::Image>()->sprite; }

    engine::testing::World world;
};

TEST_F(RadioTest, PauseAndResumeTheMusicWithTheRadioClick) {
    radio().PauseOrResume();
    EXPECT_TRUE(radio().isPaused);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(Sprite(), "paused");
    // Ends the test here if there is no clip, before the next line would dereference it.
    ASSERT_TRUE(clicks().clip);
    EXPECT_EQ(clicks().clip->name, "ButtonClick");
    radio().PauseOrResume();
    EXPECT_FALSE(radio().isPaused);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(Sprite(), "playing");
}

TEST_F(RadioTest, VolumeButtonsChangeTheLoudnessWithoutStoringIt) {
    radio().VolumeDown();
    radio().VolumeDown();
    // Two steps down from full volume: 1.0 - 0.1 - 0.1 = 0.8, compared with a tolerance for float
    // rounding.
    EXPECT_FLOAT_EQ(music().volume(), 0.8f);
    radio().VolumeUp();
    EXPECT_FLOAT_EQ(music().volume(), 0.9f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("musicVolume"));
    EXPECT_FALSE(clicks().isPlaying());
}

TEST_F(RadioTest, ClosingThePanelStopsTheRadio) {
    radio().CloseRadio();
    EXPECT_EQ(world.Find("Radio"), nullptr);
    EXPECT_FALSE(music().isPlaying());
    // The click has its own source, so it is still heard after the music stops.
    EXPECT_TRUE(clicks().isPlaying());
}

}  // namespace
}  // namespace shell
