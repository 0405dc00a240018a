/*
 * Awake finds the audio source and stops it from playing by itself, before OnEnable picks a clip.
 * Without a source or clips nothing plays.
 */
#include "combat/core/effects/qor_random_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/register_type.h"
#include "engine/random.h"

namespace QORToolkit {

void QOR_RandomAudio::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
}

void QOR_RandomAudio::OnEnable() { PlayRandomClip(); }

void QOR_RandomAudio::PlayRandomClip() {
    if (audioClips.empty() || !audioSource) return;
    // Relies on Range leaving out its upper end: three clips give 0 to 2.
    audioSource->clip =
        audioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audioClips.size())))];
    audioSource->Play();
}

ENGINE_COMPONENT(QOR_RandomAudio);

}  // namespace QORToolkit
