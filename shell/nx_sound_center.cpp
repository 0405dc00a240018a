/*
 * Runs the game's audio through four sources: one for music and radio, and one each for clicks,
 * effects and other sounds. Awake claims the shared instance, keeps the object across scene loads
 * and applies the stored mutes and volumes. Menu and mission tracks set the music clip at once,
 * whereas a radio song sets it only when its load completes, so a song can replace a track chosen
 * earlier. The radio methods share songIndex and resourcesRequest, and overlapping loads read the
 * latest values of both. The stored mute values are inverted: 0 is muted and nonzero is audible.
 */
#include "shell/nx_sound_center.h"

#include <fmt/format.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "shell/gameplay_hub_link.h"
#include "shell/nx_game_configuration.h"

namespace shell {

using engine::Debug;
using Config = NX_GameConfiguration;

void NX_SoundCenter::Awake() {
    // Only one music source may play the music: the first manager keeps it.
    if (!engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWinsDestroyCopy)) return;
    engine::DontDestroyOnLoad(gameObject());
    // A losing copy has returned by now, so it neither touches the sources nor uses up a menu
    // track.
    InitializeMusic();
    InitializeAllOtherSound();
}

void NX_SoundCenter::OnEnable() { activeScene = engine::SceneManager::GetActiveScene().name; }

bool NX_SoundCenter::InGameplayScene() {
    // Read afresh on each call: the object outlives its scene, so the name saved in OnEnable can
    // be out of date.
    activeScene = engine::SceneManager::GetActiveScene().name;
    return activeScene == gameplayScene;
}

// Before the hub exists the radio counts as off.
bool NX_SoundCenter::RadioIsOn() const {
    const GameplayHubView* hub = GameplayHubLink::Hub();
    return hub && hub->IsPlayRadio();
}

// ---------------------------------------------------------------- settings

void NX_SoundCenter::InitializeMusic() {
    bgAudioSource->loop = true;
    bgAudioSource->SetVolume(Config::GetMusicVolume());
    bgAudioSource->playOnAwake = false;
    bgAudioSource->mute = Config::GetMusicMute() == 0.0f;
    // Sets the clip without playing it and moves the stored number on, so each waking uses up one
    // menu track.
    NextMenuTrack();
    if (InGameplayScene() && RadioIsOn()) PlayRadioSong();
}

void NX_SoundCenter::InitializeAllOtherSound() {
    const bool muted = Config::GetSoundMute() == 0.0f;
    for (const auto& source : {buttonAudioSource, vfxAudioSource, otherAudioSource}) {
        source->loop = false;
        source->SetVolume(Config::GetSoundVolume());
        source->playOnAwake = false;
        source->mute = muted;
    }
}

void NX_SoundCenter::MuteUnMuteSound() {
    // muted is the new state, not the old one: a stored 1 gives true, stores 0 and mutes the three
    // sources; the next call does the reverse.
    const bool muted = Config::GetSoundMute() != 0.0f;
    Config::SetSoundMute(muted ? 0 : 1);
    for (const auto& source : {buttonAudioSource, otherAudioSource, vfxAudioSource}) source->mute = muted;
}

void NX_SoundCenter::MuteUnMuteMusic() {
    const bool muted = Config::GetMusicMute() != 0.0f;
    Config::SetMusicMute(muted ? 0 : 1);
    bgAudioSource->mute = muted;
}

void NX_SoundCenter::ChangeSoundVolume(float value) {
    for (const auto& source : {otherAudioSource, buttonAudioSource, vfxAudioSource}) source->SetVolume(value);
    Config::SetSoundVolume(value);
}

void NX_SoundCenter::ChangeMusicVolume(float value) {
    bgAudioSource->SetVolume(value);
    Config::SetMusicVolume(value);
}

// ---------------------------------------------------------------- clicks and effects

void NX_SoundCenter::PlayButtonSound() {
    const int number = Config::GetButtonNumber();
    if (number < 0 || number >= static_cast<int>(buttonClips.size())) {
        Debug::LogWarning(fmt::format("NX_SoundCenter: no button click {} among {} clips", number, buttonClips.size()));
        return;
    }
    PlayClip(buttonClips[static_cast<std::size_t>(number)]);
}

void NX_SoundCenter::PlayClip(engine::AudioClip* clip) {
    buttonAudioSource->clip = clip;
    buttonAudioSource->Play();
}

void NX_SoundCenter::PlayVFXSound(engine::AudioClip* vfxName) {
    vfxAudioSource->clip = vfxName;
    vfxAudioSource->Play();
}

void NX_SoundCenter::PlayOtherSound(OtherSound other) {
    // The enum value is an index into ENGINE_ENUM_NAMES, so both lists must keep the same order.
    // The clip with that name is picked, the last one if several match; with no match the source
    // keeps its previous clip, which then plays again.
    const std::string name = engine::EnumNames<OtherSound>::names[static_cast<std::size_t>(other)];
    for (const auto& clip : otherClips)
        if (clip && clip->name == name) otherAudioSource->clip = clip;
    otherAudioSource->PlayOneShot(otherAudioSource->clip);
}

// ---------------------------------------------------------------- music

// The stored number names the next menu track; one outside the list (say, after the list
// was shortened) starts the rotation again from the first track.
void NX_SoundCenter::NextMenuTrack() {
    const int count = static_cast<int>(bgMenuClips.size());
    if (count == 0) {
        Debug::Log("there is no BG Music available");
        return;
    }
    int number = Config::GetBgMainMenuNumber();
    if (number < 0 || number >= count) {
        Debug::LogWarning(
            fmt::format("NX_SoundCenter: menu track {} is not among {} tracks; playing the first", number, count));
        number = 0;
    }
    bgAudioSource->clip = bgMenuClips[static_cast<std::size_t>(number)];
    // With 3 tracks, number 1 stores 2, and number 2 stores 0 to wrap around.
    Config::SetBgMainMenuNumber(number + 1 < count ? number + 1 : 0);
}

void NX_SoundCenter::TakeFirst(const std::vector<engine::Ref<engine::AudioClip>>& list) {
    if (!list.empty()) bgAudioSource->clip = list.front();
}

void NX_SoundCenter::ChangeBGMusic(const std::string& m) {
    if (m == "C") {
        TakeFirst(CompleteSoundClip);
    } else if (m == "O") {
        TakeFirst(missionSoundClip);
    } else if (m == "F") {
        TakeFirst(FailSoundClip);
    } else {
        NextMenuTrack();
    }
    // The track is already set here, and a menu track has advanced the rotation, even if the radio
    // then takes over the source.
    if (!InGameplayScene()) {
        bgAudioSource->Play();
        return;
    }
    if (RadioIsOn()) {
        PlayRadioSong();
        Debug::Log("---------PlayRadioSong");
        return;
    }
    bgAudioSource->Play();
    Debug::Log("---------PlayBGMusic");
}

void NX_SoundCenter::PlayBGMusic() { bgAudioSource->Play(); }

// ---------------------------------------------------------------- radio

bool NX_SoundCenter::HasSongs() const {
    if (!songsName.empty()) return true;
    Debug::LogWarning("NX_SoundCenter: the radio has no songs");
    return false;
}

void NX_SoundCenter::PlayRadioSong() {
    if (!InGameplayScene() || !HasSongs()) return;
    songIndex = engine::Random::Range(0, static_cast<int>(songsName.size()));
    StartSong();
}

void NX_SoundCenter::PlayNextSong() {
    if (!HasSongs()) return;
    const int count = static_cast<int>(songsName.size());
    // With 5 songs, 3 goes to 4 and 4 wraps to 0; an index outside the list also restarts at 0.
    songIndex = songIndex >= 0 && songIndex + 1 < count ? songIndex + 1 : 0;
    StartSong();
}

void NX_SoundCenter::PlayPreviousSong() {
    if (!HasSongs()) return;
    const int count = static_cast<int>(songsName.size());
    // With 5 songs, 0 wraps to 4, and an index outside the list also goes to 4.
    songIndex = songIndex > 0 && songIndex < count ? songIndex - 1 : count - 1;
    StartSong();
}

void NX_SoundCenter::StopRadio() {
    if (bgAudioSource) bgAudioSource->Stop();
}

void NX_SoundCenter::StartSong() { StartCoroutine(LoadSong()); }

// Every waiting load completes on the newest request, so the song asked for last plays.
engine::Routine NX_SoundCenter::LoadSong() {
    if (songIndex < 0 || songIndex >= static_cast<int>(songsName.size())) {
        Debug::LogWarning(fmt::format("NX_SoundCenter: no radio song {} among {}", songIndex, songsName.size()));
        co_return;
    }
    // This replaces the shared request, and a coroutine still waiting below rereads the member
    // each frame, so it switches to the new load.
    resourcesRequest = engine::Resources::LoadAsync<engine::AudioClip>(songsName[static_cast<std::size_t>(songIndex)]);
    while (!resourcesRequest->isDone) co_await engine::NextFrame{};
    // songIndex may have moved during the wait, so the name is read again to match the newest
    // request.
    const std::string song = songsName.at(static_cast<std::size_t>(songIndex));
    // A missing asset or one of another type gives null, which clears the clip.
    bgAudioSource->clip = dynamic_cast<engine::AudioClip*>(resourcesRequest->asset);
    if (!bgAudioSource->clip) Debug::LogWarning("NX_SoundCenter: no audio clip named '" + song + "'");
    if (const GameplayHubView* hub = GameplayHubLink::Hub(); hub && hub->SongText()) hub->SongText()->text = song;
    bgAudioSource->Play();
}

ENGINE_COMPONENT(NX_SoundCenter);

}  // namespace shell
