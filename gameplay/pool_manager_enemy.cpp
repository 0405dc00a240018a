/*
 * Hands out enemies that the scene already holds as children of this object, sorted into one ready
 * list per kind. Enabling records the children in Enemies and sorts them through Offer; ReadyList
 * maps a kind to its list for both sorting and handing out. Enemies remembers an enemy while it is
 * out in the world, whereas a ready list names just those waiting to be used.
 */
#include "gameplay/pool_manager_enemy.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "gameplay/enemy_death.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_hand_out.h"

namespace gameplay {

using engine::GameObject;

ENGINE_COMPONENT(PoolManagerEnemy);

PoolManagerEnemy* PoolManagerEnemy::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<PoolManagerEnemy>();
    return _instance.get();
}

void PoolManagerEnemy::Awake() { engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWins); }

void PoolManagerEnemy::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

// Enabling again adds no child twice.
void PoolManagerEnemy::OnEnable() {
    AddChildrenOnce(*transform(), Enemies);
    GetEnemyType();
}

PoolManagerEnemy::List* PoolManagerEnemy::ReadyList(EnemyType type) {
    switch (type) {
        case EnemyType::Pedestrian: return &Pedestrians;
        case EnemyType::Type1Gangster: return &Type1Gangster;
        case EnemyType::Type2Gangster: return &Type2Gangster;
        case EnemyType::Type3Gangster: return &Type3Gangster;
        case EnemyType::Type4Gangster: return &Type4Gangster;
        case EnemyType::Pedestrian1: return &Pedestrians1;
        case EnemyType::Pedestrian2: return &Pedestrians2;
        case EnemyType::Pedestrian3: return &Pedestrians3;
        case EnemyType::Pedestrian4: return &Pedestrians4;
        default: return nullptr;
    }
}

// Only an inactive child waits to be handed out: one still in the world is not offered again.
void PoolManagerEnemy::Offer(GameObject& enemy) {
    if (enemy.activeSelf() || enemy.transform()->parent() != transform()) return;
    const EnemyDeath* death = enemy.GetComponent<EnemyDeath>();
    // An enemy without an EnemyDeath, or of a kind with no ready list, stays recorded in Enemies
    // but is not handed out.
    List* list = death ? ReadyList(death->Enemy_Type) : nullptr;
    if (list && !PoolHolds(*list, enemy)) list->push_back(&enemy);
}

void PoolManagerEnemy::GetEnemyType() {
    for (const engine::Ref<GameObject>& enemy : Enemies)
        if (enemy) Offer(*enemy);
}

GameObject* PoolManagerEnemy::GetEnemyFromPool(engine::Transform* Pos, EnemyType Type, MyWaveSystem* waveSys) {
    List* list = ReadyList(Type);
    GameObject* enemy = list ? HandOutFirst(*list, Pos) : nullptr;
    // The wave system is overwritten at each hand-out, with null too, so a reused enemy does not
    // keep the one from its previous use.
    if (auto* death = enemy ? enemy->GetComponent<EnemyDeath>() : nullptr) death->WaveSystem = waveSys;
    return enemy;
}

// Only the returned enemy is offered again: no re-sort of the whole pool.
void PoolManagerEnemy::ReturnToPool(engine::Transform* Enemy) {
    if (!Enemy) return;
    // Nothing here deactivates the enemy, so the caller does that first. One returned while active
    // is recorded but turned away by Offer, and waits for a later GetEnemyType.
    Enemy->SetParent(transform());
    GameObject& enemy = *Enemy->gameObject();
    if (!PoolHolds(Enemies, enemy)) Enemies.push_back(&enemy);
    Offer(enemy);
    engine::Debug::Log(enemy.name + "Returned To Pool");
}

}  // namespace gameplay
