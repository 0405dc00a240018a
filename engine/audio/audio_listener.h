#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// The ear of the scene. Its volume and pause switch are global to the run.
class AudioListener final : public Behaviour {
public:
    static float volume();
    static void SetVolume(float value);  // clamped to 0..1
    // While paused, no source's playback advances.
    static bool pause();
    static void SetPause(bool value);
};

}  // namespace engine
