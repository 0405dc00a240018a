#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace QORToolkit {

// Plays one clip of its list, chosen at random, each time its object is enabled.
class QOR_RandomAudio : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioClip>> audioClips;

    template <class F> void Fields(F& f) { f("audioClips", audioClips); }

    void PlayRandomClip();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace QORToolkit
