/*
 * Looks up the run-wide event module on the current engine.
 */
#include "gameplay/gameplay_hub_events.h"

#include "engine/engine.h"

namespace gameplay {

GameplayHubEvents& GameplayHubEvents::Current() { return engine::Engine::Current().Module<GameplayHubEvents>(); }

}  // namespace gameplay
