/*
 * Answers the enemy count of a fight quest by looking it up through its first child at each call.
 */
#include "gameplay/level_fight_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "gameplay/mission_manager.h"
#include "gameplay/my_wave_system.h"

namespace gameplay {

ENGINE_COMPONENT(LevelFightManager);

int LevelFightManager::GetEnemyData() {
    engine::Transform* mission = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    MissionManager* manager = mission ? mission->gameObject()->GetComponent<MissionManager>() : nullptr;
    // When the child, its MissionManager or the wave system is absent, the count stays at its last
    // value, at first the field's own.
    if (manager && manager->wave_system) Enemies_mission = static_cast<int>(manager->wave_system->All_Enemy.size());
    return Enemies_mission;
}

void LevelFightManager::SpeedJumpPlayer() { engine::Debug::Log("Here-----Jump"); }

}  // namespace gameplay
