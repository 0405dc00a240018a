/*
 * Fills the settings panel from the stored configuration and passes the player's changes on to
 * NX_SoundCenter, which applies and stores them. Enabling the panel reloads both sliders and both
 * switch images. A button click flips its switch on screen first and then asks the sound center to
 * flip the stored value, while a slider move goes straight through. The mute values read inverted:
 * nonzero means audible and 0 means muted.
 */
#include "shell/nx_setting_manager.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "shell/nx_game_configuration.h"
#include "shell/nx_sound_center.h"
#include "shell/screen_services.h"

namespace shell {

using Config = NX_GameConfiguration;

void NX_SettingManager::OnEnable() { OnSettingEnabled(); }

// Showing the stored volumes changes nothing, so the sliders do not report them back.
void NX_SettingManager::OnSettingEnabled() {
    soundSlider->SetValueWithoutNotify(Config::GetSoundVolume());
    musicSlider->SetValueWithoutNotify(Config::GetMusicVolume());
    engine::Debug::Log(fmt::format("{}", soundSlider->value()));
    engine::Debug::Log(fmt::format("{}", musicSlider->value()));
    ShowSwitch(*soundButton, *soundSlider, Config::GetSoundMute() != 0.0f);
    ShowSwitch(*musicButton, *musicSlider, Config::GetMusicMute() != 0.0f);
}

// Draws one switch: the sprite on the button's own object and whether the slider can be moved. A
// button without an Image still locks or frees its slider.
void NX_SettingManager::ShowSwitch(engine::Button& button, engine::Slider& slider, bool on) {
    if (auto* image = button.GetComponent<engine::Image>()) image->sprite = on ? UnmuteSprite : muteSprite;
    slider.interactable = on;
}

// The click plays before the switch changes, so turning sound off is still heard.
void NX_SettingManager::SoundButtonClicked() {
    PlayButtonSound();
    // Read before MuteUnMuteSound flips the stored value; read afterwards, the image and the
    // reported event would both be reversed.
    const bool wasOn = Config::GetSoundMute() != 0.0f;
    ShowSwitch(*soundButton, *soundSlider, !wasOn);
    ScreenServices::Report(wasOn ? "Sound_off" : "Sound_on");
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->MuteUnMuteSound();
}

void NX_SettingManager::MusicButtonClicked() {
    PlayButtonSound();
    const bool wasOn = Config::GetMusicMute() != 0.0f;
    ShowSwitch(*musicButton, *musicSlider, !wasOn);
    ScreenServices::Report(wasOn ? "Music_off" : "Music_on");
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->MuteUnMuteMusic();
}

void NX_SettingManager::SoundVolumeChanged() {
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->ChangeSoundVolume(soundSlider->value());
}

void NX_SettingManager::MusicVolumeChanged() {
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->ChangeMusicVolume(musicSlider->value());
}

void NX_SettingManager::PlayButtonSound() { ScreenServices::Click(); }

ENGINE_COMPONENT(NX_SettingManager);

}  // namespace shell
