/*
 * Turns the radio panel's buttons into calls on the shared sound manager, which is looked up for
 * each command and may be absent. Song, pause and close commands also play the hub's click, while
 * volume steps are silent.
 */
#include "shell/m_radio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "shell/gameplay_hub_link.h"
#include "shell/nx_sound_center.h"

namespace shell {

namespace {

constexpr float kVolumeStep = 0.1f;

}  // namespace

void MRadio::PlayRadioButtonSound() {
    NX_SoundCenter* sound = NX_SoundCenter::instance.get();
    const GameplayHubView* hub = GameplayHubLink::Hub();
    if (sound && hub) sound->PlayClip(hub->RadioButtonSound());
}

// Runs whenever the panel is disabled, so the radio also stops when something other than the close
// button hides it.
void MRadio::OnDisable() {
    PlayRadioButtonSound();
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->StopRadio();
}

void MRadio::NextSong() {
    PlayRadioButtonSound();
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->PlayNextSong();
}

void MRadio::PreviousSong() {
    PlayRadioButtonSound();
    if (NX_SoundCenter* sound = NX_SoundCenter::instance.get()) sound->PlayPreviousSong();
}

void MRadio::PauseOrResume() {
    PlayRadioButtonSound();
    NX_SoundCenter* sound = NX_SoundCenter::instance.get();
    // The flag and picture change even without a sound manager, so they stay in step with each
    // other.
    isPaused = !isPaused;
    if (ResumePauseImage) ResumePauseImage->sprite = isPaused ? pauseSprite : resumeSprite;
    if (!sound) return;
    if (isPaused) {
        sound->bgAudioSource->Pause();
    } else {
        sound->bgAudioSource->Play();
    }
}

void MRadio::VolumeUp() { ChangeVolume(kVolumeStep); }

void MRadio::VolumeDown() { ChangeVolume(-kVolumeStep); }

void MRadio::ChangeVolume(float step) {
    NX_SoundCenter* sound = NX_SoundCenter::instance.get();
    if (!sound) return;
    engine::AudioSource& music = *sound->bgAudioSource;
    music.SetVolume(music.volume() + step);
}

// Stopping the radio is left to OnDisable, which the deactivation triggers.
void MRadio::CloseRadio() { gameObject()->SetActive(false); }

ENGINE_COMPONENT(MRadio);

}  // namespace shell
