#pragma once
#include "engine/core/event.h"
#include "engine/engine_module.h"

namespace gameplay {

// What the gameplay hub keeps for the whole run rather than for one scene: its static
// events and the death-reload mark. They belong to the run, so handlers may subscribe
// before any hub exists and the mark survives the reload it asks for.
class GameplayHubEvents final : public engine::EngineModule {
public:
    static GameplayHubEvents& Current();

    engine::Event<> OnGameStarted;     // the hub was enabled, before the game-start steps
    engine::Event<> OnGameFinished;    // the hub was disabled
    engine::Event<> OnPlayerLaunched;  // kept for subscribers; nothing raises it
    // The next scene start places the hero at the revive point, then clears it.
    bool restarted = false;
};

}  // namespace gameplay
