#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "platform/traffic/traffic_spawner.h"

namespace engine {
class Text;
}

namespace gameplay {

// The hub of the gameplay scene "GameHero": the members the shell's sound manager and
// settings read and write.
class GameplayScript_Handler : public engine::Behaviour {
public:
    static inline engine::Ref<GameplayScript_Handler> instance;

    bool isPlayRadio = true;                                  // the radio, not a mission track, is to play
    engine::Ref<engine::AudioClip> radioBtnsSound;            // played by each radio-panel button
    engine::Ref<engine::Text> songTxt;                        // the current radio song's name
    engine::Ref<platform::TrafficSpawner> itsTrafficSpawner;  // its amount follows the quality band

    template <class F> void Fields(F& f) {
        f("isPlayRadio", isPlayRadio);
        f("radioBtnsSound", radioBtnsSound);
        f("songTxt", songTxt);
        f("itsTrafficSpawner", itsTrafficSpawner);
    }

    void Awake() override { instance = this; }
};

}  // namespace gameplay
