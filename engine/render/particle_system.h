#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// A particle emitter as state: it plays for `duration` seconds of game time, then starts
// over when looping or stops. Play, Stop and Pause reach child systems too unless
// asked not to.
class ParticleSystem final : public Behaviour {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;

    template <class F> void Fields(F& f) {
        f("duration", duration);
        f("loop", loop);
        f("playOnAwake", playOnAwake);
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes the particles; headless there are none, so it changes nothing.
    void Clear(bool /*withChildren*/ = true) {}
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void OnDisable() override;
    // Moves playback on; the render module calls it at the start of each frame.
    void Advance(float deltaTime);

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn> void Each(bool withChildren, Fn apply);

    State state_ = State::Stopped;
    double time_ = 0.0;
};

}  // namespace engine
