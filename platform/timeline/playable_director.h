#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"

namespace platform {

enum class PlayState { Paused, Playing };

// Plays a timeline of `duration` seconds on game time. `played` comes when playing starts,
// `stopped` when it stops, by `Stop` or by reaching its end; each once per play, played
// first. Playing again while it plays starts over without a second `played`. A disabled
// director holds its place; its object switched off stops it.
class PlayableDirector : public engine::Behaviour {
public:
    float duration = 1.0f;
    bool playOnAwake = false;

    template <class F> void Fields(F& f) {
        f("duration", duration);
        f("playOnAwake", playOnAwake);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(duration >= 0.0f && duration < 1e7f)) f.Fail("duration", "must be finite and zero or more");
    }
    template <class M> static void Methods(M& m) {
        m("Play", &PlayableDirector::Play);
        m("Stop", &PlayableDirector::Stop);
    }

    engine::Event<PlayableDirector&> played;
    engine::Event<PlayableDirector&> stopped;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Play();
    void Stop();

    PlayState state() const { return state_; }
    double time() const { return time_; }

private:
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
};

}  // namespace platform
