#include "world/my_d_enemy_stats.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

ENGINE_COMPONENT(myDEnemyStats);

void myDEnemyStats::myDeath() {
    gameObject()->SetActive(false);
    if (auto* hub = gameplay::GameplayScript_Handler::instance.get(); hub && hub->enemyObjPool)
        transform()->SetParent(hub->enemyObjPool.get());
}

}  // namespace world
