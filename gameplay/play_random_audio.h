#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace gameplay {

// Plays a random sound of the hub's lists on the audio source of its object.
class PlayRandomAudio : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    bool isFemale = false;

    template <class F> void Fields(F& f) { f("isFemale", isFemale); }
    template <class M> static void Methods(M& m) {
        using P = PlayRandomAudio;
        m("PlayRandomClip", &P::PlayRandomClip);
        m("PlayScreamClip", &P::PlayScreamClip);
        m("PlayCrashedClip", &P::PlayCrashedClip);
        m("PlayCarHornClip", &P::PlayCarHornClip);
        m("PlayCardoorOpenClip", &P::PlayCardoorOpenClip);
        m("PlayCardoorcloseClip", &P::PlayCardoorcloseClip);
        m("PlayerDeathClip", &P::PlayerDeathClip);
    }

    void Awake() override;
    // A voice line of the character's list.
    void PlayRandomClip();
    void PlayScreamClip();
    void PlayCarHornClip();
    // One of the hero's death cries.
    void PlayerDeathClip();
    void PlayCrashedClip();
    void PlayCardoorOpenClip();
    void PlayCardoorcloseClip();

private:
    void PlayOneOf(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    void PlayClip(engine::AudioClip* clip);
};

}  // namespace gameplay
