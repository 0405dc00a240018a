#include "gameplay/play_random_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/register_type.h"
#include "engine/random.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

ENGINE_COMPONENT(PlayRandomAudio);

void PlayRandomAudio::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
}

void PlayRandomAudio::PlayerDeathClip() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub || hub->playerDeathSound.empty() || !audioSource) return;
    const int pick = engine::Random::Range(0, static_cast<int>(hub->playerDeathSound.size()));
    audioSource->clip = hub->playerDeathSound[static_cast<std::size_t>(pick)];
    audioSource->Play();
}

}  // namespace gameplay
