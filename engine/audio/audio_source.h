#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

// Plays clips as state and time: playback advances with game time times the pitch; a
// clip that does not loop stops at its length. `isPlaying` covers one-shots too.
class AudioSource final : public Behaviour {
public:
    Ref<AudioClip> clip;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;

    template <class F> void Fields(F& f) {
        f("clip", clip);
        f("volume", volume_);
        f("pitch", pitch);
        f("loop", loop);
        f("mute", mute);
        f("playOnAwake", playOnAwake);
        f("spatialBlend", spatialBlend);
    }

    float volume() const;
    void SetVolume(float value);  // clamped to 0..1
    // Playback position of the clip in seconds; 0 when stopped.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    bool isPlaying() const;
    int playingOneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Starts the clip from the beginning, or resumes it when paused.
    void Play();
    void PlayOneShot(AudioClip* shot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot.
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves playback on by `deltaTime` seconds of game time.
    void Advance(float deltaTime);
    bool hasVoices() const { return playing_ || !oneShots_.empty(); }

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
        double time;
    };

    bool CanPlay(const char* what) const;
    void AdvanceClip(double step);

    float volume_ = 1.0f;
    double time_ = 0.0;  // double, so many small frame steps add up to whole seconds
    bool playing_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
