/*
 * Keeps the hub in a module of the current engine; a later registration replaces the earlier one,
 * and a lookup without the module gives null.
 */
#include "shell/gameplay_hub_link.h"

#include "engine/core/behaviour.h"
#include "engine/engine.h"

namespace shell {

void GameplayHubLink::Register(engine::Behaviour* hub) {
    engine::Engine::Current().Module<GameplayHubLink>().hub_ = hub;
}

const engine::Behaviour* GameplayHubLink::Registered() {
    const auto* link = engine::Engine::Current().FindModule<GameplayHubLink>();
    return link ? link->hub_.get() : nullptr;
}

}  // namespace shell
