/*
 * Runs a particle system on two separate paths. Play, Pause, Stop and Advance drive the state and
 * clock, while FixedUpdate ages, moves and collides the particles. The paths meet in the state:
 * pausing freezes both, but stopping halts only the clock, so particles already out live on until
 * they expire, hit something or are cleared. A burst goes out when Play starts a stopped system,
 * not when a loop wraps round.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/random.h"
#include "engine/render/render_system.h"
#include "engine/schedule/time.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {

// Each enabled behaviour of `to` in component order; stops when `to` goes away.
void SendCollision(GameObject& to, GameObject& other) {
    for (Behaviour* behaviour : to.GetComponents<Behaviour>()) {
        // Checked before each call, since the previous listener may have deactivated or destroyed
        // the object.
        if (!to.activeInHierarchy() || to.destroyRequested()) return;
        if (!behaviour->isActiveAndEnabled()) continue;
        // A throwing listener is reported and the remaining ones still get their call.
        try {
            behaviour->OnParticleCollision(other);
        } catch (...) {
            ReportFault(fmt::format("{}.OnParticleCollision on '{}'", behaviour->TypeName(), to.name),
                        std::current_exception());
        }
    }
}

}  // namespace

template <class Fn> void ParticleSystem::Each(bool withChildren, Fn apply) {
    if (!withChildren) return apply(*this);
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        // Read before the state changes: resuming from a pause keeps the clock and sends out no
        // new burst.
        const bool starting = system.state_ == State::Stopped;
        if (starting) system.time_ = 0.0;
        system.state_ = State::Playing;
        RenderSystem::Current().Track(system);
        if (starting && system.emission.enabled) system.Emit(system.emission.burstCount);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        system.state_ = State::Stopped;
        system.time_ = 0.0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        if (system.state_ == State::Playing) system.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (count > kMaxBurst) count = kMaxBurst;
    const Transform& at = *transform();
    const Vector3 forward = at.forward();
    const Vector3 side = at.right();
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vector3 direction = forward;
        if (spreadAngle > 0.0f) {
            // Tilting away from forward and then spinning around it fills a cone: a tilt of 10
            // degrees stays 10 degrees off forward whatever the spin. A spreadAngle of 30
            // therefore reaches 30 degrees to every side.
            const Quaternion tilt = Quat::AngleAxis(Random::Range(0.0f, spreadAngle), side);
            direction = Quat::AngleAxis(Random::Range(0.0f, 360.0f), forward) * (tilt * forward);
        }
        particles_.push_back({at.position(), direction * startSpeed, startLifetime});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    particles_.clear();
}

// Paused systems hold their particles still. A particle ends where it meets something.
// Particles sent out by a listener join after this step's.
void ParticleSystem::FixedUpdate() {
    if (state_ == State::Paused || particles_.empty()) return;
    const float dt = Time::deltaTime;
    const Vector3 fall = Physics::gravity() * (gravityModifier * dt);
    // The particles are moved into a local list so that a listener calling Emit during the loop
    // cannot invalidate what is being walked.
    std::vector<Particle> moving = std::move(particles_);
    particles_.clear();
    std::size_t kept = 0;
    for (Particle particle : moving) {
        particle.remainingLifetime -= dt;
        if (particle.remainingLifetime <= 0.0f) continue;
        // Velocity changes before position: at rest, with a pull of -10 and dt of 0.02, a particle
        // gains -0.2 and moves -0.004 in this same step.
        particle.velocity += fall;
        const Vector3 step = particle.velocity * dt;
        const float length = Vec::Magnitude(step);
        RaycastHit hit;
        // The length test also guards the division for a particle that does not move. The ray
        // covers just this step's path.
        if (collision.enabled && length > 0.0f &&
            Physics::Raycast(particle.position, step / length, hit, length, collision.collidesWith,
                             QueryTriggerInteraction::Ignore)) {
            if (collision.sendCollisionMessages && hit.collider && !Collide(*hit.collider->gameObject())) {
                // The system was disabled or its object went away, so everything is dropped,
                // including particles emitted by listeners.
                particles_.clear();
                return;
            }
            continue;
        }
        particle.position += step;
        // Packs survivors to the front. The loop works on a copy of each particle and kept never
        // passes the one being read, so nothing unread is overwritten.
        moving[kept++] = particle;
    }
    moving.resize(kept);
    moving.insert(moving.end(), particles_.begin(), particles_.end());
    particles_ = std::move(moving);
}

// Tells the object hit first, then its own object if that is still active. The result says whether
// this system may go on with its step.
bool ParticleSystem::Collide(GameObject& hit) {
    GameObject& own = *gameObject();
    const DispatchScope scope;
    SendCollision(hit, own);
    if (own.activeInHierarchy() && !own.destroyRequested()) SendCollision(own, hit);
    return isActiveAndEnabled() && own.activeInHierarchy() && !own.destroyRequested();
}

void ParticleSystem::Advance(float deltaTime) {
    if (state_ != State::Playing) return;
    time_ += deltaTime;
    // With no positive duration this return is skipped, and the system stops on its first advance,
    // even when looping.
    if (duration > 0.0f && time_ < duration) return;
    if (loop && duration > 0.0f) {
        // Keeps the remainder and copes with steps longer than a loop: with a duration of 5, a
        // time of 11 becomes 1.
        time_ -= std::floor(time_ / duration) * duration;
        return;
    }
    state_ = State::Stopped;
    time_ = 0.0;
}

}  // namespace engine
