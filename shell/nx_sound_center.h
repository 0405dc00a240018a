#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
struct ResourceRequest;
}

namespace shell {

// The one music and sound manager of the run: menu tracks in rotation, mission tracks,
// the gameplay radio, clicks and effects, with the stored mutes and volumes. It survives
// scene loads; copies that later scenes bring along remove themselves.
class NX_SoundCenter : public engine::Behaviour {
public:
    enum class OtherSound {
        sccuessSound,
        loseSound,
        alertSound,
        happySound,
        applauseSound,
        betterLuckSound,
        pauseSound
    };

    static inline engine::Ref<NX_SoundCenter> instance;
    // The gameplay scene, the only one with a radio.
    static inline const std::string gameplayScene = "GameHero";

    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::AudioSource> vfxAudioSource;
    engine::Ref<engine::AudioSource> otherAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> bgMenuClips;
    std::vector<engine::Ref<engine::AudioClip>> buttonClips;
    std::vector<engine::Ref<engine::AudioClip>> vfxClips;
    std::vector<engine::Ref<engine::AudioClip>> otherClips;
    std::vector<engine::Ref<engine::AudioClip>> CompleteSoundClip;
    std::vector<engine::Ref<engine::AudioClip>> FailSoundClip;
    std::vector<engine::Ref<engine::AudioClip>> missionSoundClip;
    std::vector<engine::Ref<engine::AudioClip>> songs;
    std::vector<std::string> songsName;  // radio songs, each an audio-clip resource name
    int songIndex = 0;
    std::string activeScene;
    std::shared_ptr<engine::ResourceRequest> resourcesRequest;  // the newest radio load

    template <class F> void Fields(F& f) {
        f("bgAudioSource", bgAudioSource);
        f("buttonAudioSource", buttonAudioSource);
        f("vfxAudioSource", vfxAudioSource);
        f("otherAudioSource", otherAudioSource);
        f("bgMenuClips", bgMenuClips);
        f("buttonClips", buttonClips);
        f("vfxClips", vfxClips);
        f("otherClips", otherClips);
        f("CompleteSoundClip", CompleteSoundClip);
        f("FailSoundClip", FailSoundClip);
        f("missionSoundClip", missionSoundClip);
        f("songs", songs);
        f("songsName", songsName);
    }
    template <class M> static void Methods(M& m) {
        m("MuteUnMuteSound", &NX_SoundCenter::MuteUnMuteSound);
        m("MuteUnMuteMusic", &NX_SoundCenter::MuteUnMuteMusic);
        m("ChangeSoundVolume", &NX_SoundCenter::ChangeSoundVolume);
        m("ChangeMusicVolume", &NX_SoundCenter::ChangeMusicVolume);
        m("PlayButtonSound", &NX_SoundCenter::PlayButtonSound);
        m("ChangeBGMusic", &NX_SoundCenter::ChangeBGMusic);
        m("PlayBGMusic", &NX_SoundCenter::PlayBGMusic);
        m("PlayRadioSong", &NX_SoundCenter::PlayRadioSong);
        m("PlayNextSong", &NX_SoundCenter::PlayNextSong);
        m("PlayPreviousSong", &NX_SoundCenter::PlayPreviousSong);
        m("StopRadio", &NX_SoundCenter::StopRadio);
    }

    void Awake() override;
    void OnEnable() override;

    void InitializeMusic();
    void InitializeAllOtherSound();
    void MuteUnMuteSound();
    void MuteUnMuteMusic();
    void ChangeSoundVolume(float value);
    void ChangeMusicVolume(float value);

    void PlayButtonSound();
    void PlayClip(engine::AudioClip* clip);
    void PlayVFXSound(engine::AudioClip* vfxName);
    void PlayOtherSound(OtherSound other);

    // "C" mission complete, "O" mission running, "F" mission failed, anything else the
    // next menu track; in the gameplay scene the radio plays instead while it is on.
    void ChangeBGMusic(const std::string& m);
    void PlayBGMusic();

    void PlayRadioSong();
    void PlayNextSong();
    void PlayPreviousSong();
    void StopRadio();
    engine::Routine LoadSong();

private:
    bool InGameplayScene();
    bool RadioIsOn() const;
    void NextMenuTrack();
    void TakeFirst(const std::vector<engine::Ref<engine::AudioClip>>& list);
    bool HasSongs() const;
    void StartSong();
};

}  // namespace shell

ENGINE_ENUM_NAMES(shell::NX_SoundCenter::OtherSound, "sccuessSound", "loseSound", "alertSound", "happySound",
                  "applauseSound", "betterLuckSound", "pauseSound");
