#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/render_system.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

template <class Fn> void ParticleSystem::Each(bool withChildren, Fn apply) {
    if (!withChildren) return apply(*this);
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        if (system.state_ == State::Stopped) system.time_ = 0.0;
        system.state_ = State::Playing;
        RenderSystem::Current().Track(system);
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

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Advance(float deltaTime) {
    if (state_ != State::Playing) return;
    time_ += deltaTime;
    if (duration > 0.0f && time_ < duration) return;
    if (loop && duration > 0.0f) {
        time_ -= std::floor(time_ / duration) * duration;
        return;
    }
    state_ = State::Stopped;
    time_ = 0.0;
}

}  // namespace engine
