/*
 * Plays the hub's sounds through the audio source of its own object. The public methods choose a
 * list or a single clip from the hub, by isFemale where voices differ, and do nothing without a
 * hub. Lists go through PlayOneOf, which draws one entry and passes it on to PlayClip; door sounds
 * go there directly.
 */
#include "gameplay/play_random_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

ENGINE_COMPONENT(PlayRandomAudio);

void PlayRandomAudio::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    // Keeps the source from sounding by itself when the object wakes; the methods below start it.
    if (audioSource) audioSource->playOnAwake = false;
}

void PlayRandomAudio::PlayRandomClip() {
    engine::Debug::Log(isFemale ? "female audio" : "male Audio");
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get())
        PlayOneOf(isFemale ? hub->femaleAudioClip : hub->audioClips);
}

void PlayRandomAudio::PlayScreamClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get())
        PlayOneOf(isFemale ? hub->femalescreamClip : hub->screamClip);
}

void PlayRandomAudio::PlayCarHornClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) PlayOneOf(hub->carHorn);
}

void PlayRandomAudio::PlayerDeathClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) PlayOneOf(hub->playerDeathSound);
}

void PlayRandomAudio::PlayCrashedClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) PlayOneOf(hub->carCashedSound);
}

void PlayRandomAudio::PlayCardoorOpenClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) PlayClip(hub->doorOpen.get());
}

void PlayRandomAudio::PlayCardoorcloseClip() {
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) PlayClip(hub->doorClose.get());
}

void PlayRandomAudio::PlayOneOf(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    // An empty list has no valid index to draw.
    if (clips.empty() || !audioSource) return;
    // The upper bound is exclusive: three clips give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(clips.size()));
    PlayClip(clips[static_cast<std::size_t>(pick)].get());
}

void PlayRandomAudio::PlayClip(engine::AudioClip* clip) {
    if (!clip || !audioSource) return;
    // The source holds one clip at a time, so a new sound takes the place of the previous one. A
    // null clip returns above and leaves it alone.
    audioSource->clip = clip;
    audioSource->Play();
}

}  // namespace gameplay
