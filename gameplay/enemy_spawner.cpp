#include "gameplay/enemy_spawner.h"

#include "engine/core/register_type.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_manager_enemy.h"

namespace gameplay {

ENGINE_COMPONENT(EnemySpawner);

// Shown again before its call came, it still asks once.
void EnemySpawner::OnEnable() {
    CancelInvoke("GiveEnemy");
    Invoke("GiveEnemy", kAfter, [this] { GiveEnemy(); });
}

void EnemySpawner::GiveEnemy() {
    if (PoolManagerEnemy* pool = PoolManagerEnemy::Instance()) pool->GetEnemyFromPool(transform(), type, waveSystem.get());
}

}  // namespace gameplay
