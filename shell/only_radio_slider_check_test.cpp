/*
 * Runs the radio's volume slider beside a sound manager and compares the source's volume, the
 * stored preference and the slider's position. Each test calls Open first, which writes the
 * preferences, loads the scene and only then switches the slider's object on, so that OnEnable
 * reads what the test stored.
 */
#include "shell/only_radio_slider_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/store/player_prefs.h"
#include "engine/testing/stored_prefs.h"
#include "engine/testing/wired_call.h"
#include "engine/testing/world.h"
#include "engine/ui/slider.h"
#include "shell/nx_sound_center.h"
#include "shell/testing/sound_center_object.h"

namespace shell {
namespace {

using nlohmann::json;

// A sound manager and the radio's music slider, switched off until a test opens it.
std::string SliderScene() {
    json sound = testing::SoundCenterObject();
    // The slider's change event is wired to the component on the same object, so setting its value
    // takes the path of a drag.
    json slider{{"name", "RadioSlider"},
                {"active", false},
                {"components",
                 {{{"type", "Slider"},
                   {"onValueChanged",
                    {engine::testing::WiredCall("RadioSlider", "OnlyRadioSliderCheck", "MusicVolumeChanged")}}},
                  {{"type", "OnlyRadioSliderCheck"}, {"radiomusicSlider", {{"ref", "RadioSlider"}}}}}}};
    return json{{"name", "Play"}, {"objects", {sound, slider}}}.dump();
}

class RadioSliderTest : public ::testing::Test {
protected:
    void Open(float storedVolume, int musicSwitch = 1) {
        engine::PlayerPrefs::SetFloat("musicVolume", storedVolume);
        engine::PlayerPrefs::SetInt("MuteMusic", musicSwitch);
        ASSERT_TRUE(world.LoadSceneJson(SliderScene()));
        // The sound manager gets one frame before the slider's OnEnable runs.
        world.StepFrames(1);
        object()->SetActive(true);
    }
    engine::GameObject* object() {
        for (const auto& each : world.engine().objects())
            if (each && each->name == "RadioSlider") return each.get();
        return nullptr;
    }
    OnlyRadioSliderCheck& check() { return *object()->GetComponent<OnlyRadioSliderCheck>(); }
    engine::Slider& slider() { return *object()->GetComponent<engine::Slider>(); }
    float Stored() { return engine::testing::StoredPrefs(world)["musicVolume"]["value"].get<float>(); }
    engine::AudioSource& music() { return *NX_SoundCenter::instance->bgAudioSource; }

    engine::testing::World world;
};

TEST_F(RadioSliderTest, OpensAtTheStoredVolumeAndOnlyWhileMusicIsOn) {
    // A stored switch of 0 means music is off, despite the key's name: the slider shows 0.4 but
    // cannot be moved.
    Open(0.4f, 0);
    EXPECT_FLOAT_EQ(slider().value(), 0.4f);
    EXPECT_FALSE(slider().interactable);
}

TEST_F(RadioSliderTest, ButtonsStoreTheVolumeWithinZeroToOne) {
    const struct {
        float start;
        bool up;
        float expected;
    } cases[] = {{0.5f, true, 0.6f},  {0.5f, false, 0.4f}, {1.0f, true, 1.0f},
                 {0.95f, true, 1.0f}, {0.0f, false, 0.0f}, {0.05f, false, 0.0f}};
    Open(1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The start goes to the source alone, because the buttons step from its volume and not
        // from the slider or the preference. Without the clamp, 0.95 and 0.05 would end at 1.05
        // and -0.05.
        music().SetVolume(c.start);
        if (c.up) {
            check().VolumeUp();
        } else {
            check().VolumeDown();
        }
        EXPECT_FLOAT_EQ(Stored(), c.expected);
        EXPECT_FLOAT_EQ(music().volume(), c.expected);
        EXPECT_FLOAT_EQ(slider().value(), c.expected);
    }
}

TEST_F(RadioSliderTest, SliderAppliesAndStoresTheVolume) {
    Open(1.0f);
    // SetValue notifies, unlike the call in OnEnable, so MusicVolumeChanged carries 0.3 on to the
    // source and the preference.
    slider().SetValue(0.3f);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    EXPECT_FLOAT_EQ(Stored(), 0.3f);
}

}  // namespace
}  // namespace shell
