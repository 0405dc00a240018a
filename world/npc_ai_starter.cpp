/*
 * On each enabling it switches on the AutoHideInEnemy beside it and targets the hub's
 * PlayerObject; without a hub the watch still runs, its target unchanged.
 */
#include "world/npc_ai_starter.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "gameplay/auto_hide_in_enemy.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

ENGINE_COMPONENT(NPCAIStarter);

void NPCAIStarter::OnEnable() {
    auto* watch = GetComponent<gameplay::AutoHideInEnemy>();
    if (!watch) return;
    watch->enabled = true;
    if (auto* hub = gameplay::GameplayScript_Handler::instance.get()) watch->target = hub->PlayerObject;
}

}  // namespace world
