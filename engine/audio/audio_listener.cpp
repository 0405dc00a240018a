/*
 * Registers the listener component and forwards its static volume and pause to the current
 * AudioSystem, so all listeners share one pair of values that lasts as long as that module.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/register_type.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

float AudioListener::volume() { return AudioSystem::Current().listenerVolume; }

void AudioListener::SetVolume(float value) { AudioSystem::Current().listenerVolume = Mathf::Clamp01(value); }

bool AudioListener::pause() { return AudioSystem::Current().listenerPaused; }

void AudioListener::SetPause(bool value) { AudioSystem::Current().listenerPaused = value; }

}  // namespace engine
