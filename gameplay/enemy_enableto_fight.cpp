#include "gameplay/enemy_enableto_fight.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "gameplay/enemy_kind.h"
#include "gameplay/placed_enemy_group.h"
#include "gameplay/pool_manager_enemy.h"

namespace gameplay {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_COMPONENT(EnemyEnabletoFight);

void EnemyEnabletoFight::OnEnable() {
    SetShown(IdleGangsterModel, true);
    SetShown(HiveObject, true);
    oneTimeEnter = false;
}

void EnemyEnabletoFight::OnTriggerEnter(engine::Collider& other) {
    if (oneTimeEnter || other.gameObject()->tag != "Player") return;
    SetShown(IdleGangsterModel, false);
    constexpr EnemyType kGangsters[] = {EnemyType::Type1Gangster, EnemyType::Type2Gangster, EnemyType::Type3Gangster,
                                        EnemyType::Type4Gangster};
    PoolManagerEnemy* pool = PoolManagerEnemy::Instance();
    // Kind 3 reads kGangsters[2]; numbers outside 1 to 4 spawn nothing. The null wave keeps this
    // enemy out of wave counting.
    if (pool && ped_number >= 1 && ped_number <= 4) pool->GetEnemyFromPool(transform(), kGangsters[ped_number - 1], nullptr);
    SetShown(HiveObject, false);
    if (auto* group = myD ? myD->GetComponent<PlacedEnemyGroup>() : nullptr) group->myDeath();
    oneTimeEnter = true;
}

}  // namespace gameplay
