/*
 * Keeps the list of sources that have something to play and advances them by the frame's game
 * time. A source enters through Track when it starts a voice, and BeginFrame drops it once it is
 * destroyed or has no voices left.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace engine {

AudioSystem& AudioSystem::Current() { return Engine::Current().Module<AudioSystem>(); }

// Compares ids, so a source that starts several voices is listed once and not advanced twice in a
// frame.
void AudioSystem::Track(AudioSource& source) {
    const Ref<AudioSource> ref(&source);
    if (std::find_if(playing_.begin(), playing_.end(), [&](const Ref<AudioSource>& r) { return r.id() == ref.id(); }) ==
        playing_.end())
        playing_.push_back(ref);
}

void AudioSystem::BeginFrame() {
    // Returns before the list is touched, so paused sources stay tracked and continue from the
    // same position.
    if (listenerPaused) return;
    const float delta = Time::deltaTime;
    std::erase_if(playing_, [delta](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        source->Advance(delta);
        return !source->hasVoices();
    });
}

}  // namespace engine
