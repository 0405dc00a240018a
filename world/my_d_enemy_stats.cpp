/*
 * Builds the enemy point record from kReleaseAfter and the hub's enemyObjPool, and registers it as
 * a component.
 */
#include "world/my_d_enemy_stats.h"

#include "engine/core/register_type.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

myDEnemyStats::myDEnemyStats()
    : PointHolder(kReleaseAfter, &gameplay::GameplayScript_Handler::enemyObjPool, true) {}

ENGINE_COMPONENT(myDEnemyStats);

}  // namespace world
