#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace shell {

// The settings panel: sound and music switches and volume sliders over the stored settings,
// applied through the sound manager.
class NX_SettingManager : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Button> soundButton;  // each shows its state in an image on its own object
    engine::Ref<engine::Button> musicButton;
    std::string muteSprite;
    std::string UnmuteSprite;

    template <class F> void Fields(F& f) {
        f("soundSlider", soundSlider);
        f("musicSlider", musicSlider);
        f("soundButton", soundButton);
        f("musicButton", musicButton);
        f("muteSprite", muteSprite);
        f("UnmuteSprite", UnmuteSprite);
    }
    template <class M> static void Methods(M& m) {
        m("OnSettingEnabled", &NX_SettingManager::OnSettingEnabled);
        m("SoundButtonClicked", &NX_SettingManager::SoundButtonClicked);
        m("MusicButtonClicked", &NX_SettingManager::MusicButtonClicked);
        m("SoundVolumeChanged", &NX_SettingManager::SoundVolumeChanged);
        m("MusicVolumeChanged", &NX_SettingManager::MusicVolumeChanged);
        m("PlayButtonSound", &NX_SettingManager::PlayButtonSound);
    }

    void OnEnable() override;

    void OnSettingEnabled();
    void SoundButtonClicked();
    void MusicButtonClicked();
    void SoundVolumeChanged();
    void MusicVolumeChanged();
    void PlayButtonSound();

private:
    void ShowSwitch(engine::Button& button, engine::Slider& slider, bool on);
};

}  // namespace shell
