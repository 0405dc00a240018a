/*
 * Models playback as flags and clocks. Play and PlayOneShot start voices and hand the source to
 * AudioSystem, which calls Advance until no voice is left. One pause flag covers the clip and the
 * one-shots together. Disabling the source stops everything, and enabling it starts the clip again
 * when playOnAwake is set.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

// Clamped on reading as well, because Fields fills volume_ straight from data.
float AudioSource::volume() const { return Mathf::Clamp01(volume_); }

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }

void AudioSource::SetTime(float seconds) {
    // Without a clip the upper bound is 0, so the position can only be 0.
    const float length = clip ? clip->length : 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length);
}

bool AudioSource::isPlaying() const { return !paused_ && hasVoices(); }

bool AudioSource::CanPlay(const char* what) const {
    if (enabled && gameObject()->activeInHierarchy()) return true;
    Debug::LogWarning(fmt::format("{}: cannot play a disabled audio source on '{}'", what, gameObject()->name));
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("AudioSource.Play") || !clip) return;
    // Only a paused clip resumes. If just one-shots were paused, playing_ is false, so the clip
    // starts from 0 and the one-shots go on with it.
    if (paused_ && playing_) {
        paused_ = false;
        return;
    }
    paused_ = false;
    playing_ = true;
    time_ = 0.0;
    AudioSystem::Current().Track(*this);
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Debug::LogWarning(fmt::format("PlayOneShot was called with no clip on '{}'", gameObject()->name));
        return;
    }
    if (!CanPlay("AudioSource.PlayOneShot")) return;
    // The pause flag is shared, so a new one-shot also resumes a paused clip.
    paused_ = false;
    oneShots_.push_back({shot, volumeScale, 0.0});
    AudioSystem::Current().Track(*this);
}

void AudioSource::Pause() {
    if (hasVoices()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShots_.clear();
}

// The module is made here, at activation, so that no later Play makes it while the
// engine walks its modules.
void AudioSource::Awake() { AudioSystem::Current(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float deltaTime) {
    if (paused_) return;
    const double step = static_cast<double>(deltaTime) * pitch;
    if (playing_) AdvanceClip(step);
    std::erase_if(oneShots_, [step](OneShot& shot) {
        shot.time += step;
        // With a negative pitch the time drops below 0 on the first step, which ends the shot.
        return !shot.clip || shot.time >= shot.clip->length || shot.time < 0.0f;
    });
}

void AudioSource::AdvanceClip(double step) {
    // A missing clip counts as length 0, which ends playback even when loop is set.
    const double length = clip ? clip->length : 0.0;
    time_ += step;
    if (length > 0.0 && time_ >= 0.0 && time_ < length) return;
    if (loop && length > 0.0) {
        // The floor wraps in both directions: with a length of 2, a time of 2.5 becomes 0.5 and
        // -0.5 becomes 1.5.
        time_ -= std::floor(time_ / length) * length;
        return;
    }
    playing_ = false;
    time_ = 0.0;
}

}  // namespace engine
