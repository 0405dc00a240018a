#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"

namespace engine {

// A particle emitter. Playback is state: it plays for `duration` seconds of game time, then
// starts over when looping or stops; Play, Stop and Pause reach child systems too unless
// asked not to. Its particles are points: a burst leaves along the object's forward (within
// `spreadAngle` degrees, drawn from the engine's random stream) at `startSpeed`, lives
// `startLifetime` seconds and falls with `gravityModifier` times the world's gravity, moved on
// each physics step. With collisions on, each particle's step is cast against the physics
// world (triggers left out); a particle that meets a collider of `collidesWith` ends there,
// and with `sendCollisionMessages` the behaviours of the object hit, then those of this
// system's object, hear `OnParticleCollision`. Nothing is drawn.
class ParticleSystem final : public Behaviour {
public:
    static constexpr int kMaxBurst = 100000;

    struct EmissionModule {
        bool enabled = true;
        int burstCount = 0;  // particles sent out as playing starts

        template <class F> void Fields(F& f) {
            f("enabled", enabled);
            f("burstCount", burstCount);
            if constexpr (std::is_same_v<F, FieldReader>)
                if (burstCount < 0 || burstCount > kMaxBurst) f.Fail("burstCount", "must be from 0 to 100000");
        }
    };
    struct CollisionModule {
        bool enabled = false;
        LayerMask collidesWith = ~0;
        bool sendCollisionMessages = false;

        template <class F> void Fields(F& f) {
            f("enabled", enabled);
            f("collidesWith", collidesWith);
            f("sendCollisionMessages", sendCollisionMessages);
        }
    };
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float remainingLifetime = 0.0f;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;
    float gravityModifier = 1.0f;
    float spreadAngle = 0.0f;
    EmissionModule emission;
    CollisionModule collision;

    template <class F> void Fields(F& f) {
        f("duration", duration);
        f("loop", loop);
        f("playOnAwake", playOnAwake);
        f("startSpeed", startSpeed);
        f("startLifetime", startLifetime);
        f("gravityModifier", gravityModifier);
        f("spreadAngle", spreadAngle);
        f("emission", emission);
        f("collision", collision);
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes the particles.
    void Clear(bool withChildren = true);
    // Sends `count` particles out now (at most 100,000 at once).
    void Emit(int count);
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // Moves playback on; the render module calls it at the start of each frame.
    void Advance(float deltaTime);

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn> void Each(bool withChildren, Fn apply);
    // False once this system's object is gone or inactive.
    bool Collide(GameObject& hit);

    State state_ = State::Stopped;
    double time_ = 0.0;
    std::vector<Particle> particles_;
};

}  // namespace engine
