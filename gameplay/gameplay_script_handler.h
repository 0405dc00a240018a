#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/singleton_claim.h"
#include "platform/traffic/traffic_spawner.h"
#include "shell/gameplay_hub_link.h"

namespace engine {
class Text;
}

namespace gameplay {

// The hub of the gameplay scene "GameHero": the members the shell's sound manager and
// settings read and write.
class GameplayScript_Handler : public engine::Behaviour, public shell::GameplayHubView {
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

    void Awake() override {
        engine::ClaimSingleton(instance, this, engine::SingletonClaim::LastWins);
        shell::GameplayHubLink::Register(this);
    }

    bool IsPlayRadio() const override { return isPlayRadio; }
    engine::AudioClip* RadioButtonSound() const override { return radioBtnsSound.get(); }
    engine::Text* SongText() const override { return songTxt.get(); }
    platform::TrafficSpawner* TrafficSpawner() const override { return itsTrafficSpawner.get(); }
};

}  // namespace gameplay
