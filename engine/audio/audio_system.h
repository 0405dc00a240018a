#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace engine {

class AudioSource;

// Per-run audio state: the listener's settings and the sources whose playback advances
// with game time at the start of each frame.
class AudioSystem final : public EngineModule {
public:
    static AudioSystem& Current();

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

    void Track(AudioSource& source);
    void BeginFrame() override;

private:
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace engine
