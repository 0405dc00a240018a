/*
 * Keeps the slider, the playing music source and the stored volume in step. A slider change goes
 * to the sound manager; a button press starts from the source's own volume and comes back to the
 * slider through the configuration.
 */
#include "shell/only_radio_slider_check.h"

#include "engine/audio/audio_source.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/ui/slider.h"
#include "shell/nx_game_configuration.h"
#include "shell/nx_sound_center.h"

namespace shell {

using Config = NX_GameConfiguration;

namespace {

constexpr float kVolumeStep = 0.1f;

}  // namespace

void OnlyRadioSliderCheck::OnEnable() {
    // Set without notifying, so opening the screen does not run a wired MusicVolumeChanged and
    // write back the volume just read.
    radiomusicSlider->SetValueWithoutNotify(Config::GetMusicVolume());
    radiomusicSlider->interactable = Config::GetMusicMute() != 0.0f;
}

void OnlyRadioSliderCheck::MusicVolumeChanged() {
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->ChangeMusicVolume(radiomusicSlider->value());
}

void OnlyRadioSliderCheck::VolumeUp() { ChangeVolume(kVolumeStep); }

void OnlyRadioSliderCheck::VolumeDown() { ChangeVolume(-kVolumeStep); }

// Clamped before it is stored: a stored 1.1 or -0.1 would outlive the source's own clamp.
void OnlyRadioSliderCheck::ChangeVolume(float step) {
    NX_SoundCenter* sound = NX_SoundCenter::instance.get();
    if (!sound) return;
    // A source at 0.95 steps up to 1.05 and is held at 1.
    const float volume = engine::Mathf::Clamp01(sound->bgAudioSource->volume() + step);
    sound->bgAudioSource->SetVolume(volume);
    sound->ChangeMusicVolume(volume);
    radiomusicSlider->SetValueWithoutNotify(Config::GetMusicVolume());
}

ENGINE_COMPONENT(OnlyRadioSliderCheck);

}  // namespace shell
