/*
 * Builds its enemies on demand by copying the originals found in a resource folder, and keeps the
 * waiting ones in a map from kind to list. GetEnemyFromPool loads when the list of a kind is
 * absent or empty, then hands out from it. ReturnToPool files an enemy back under the kind its
 * EnemyDeath states, so it can be reused before more copies are made.
 */
#include "gameplay/pool_manager_enemy_1.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/scene/resources.h"
#include "gameplay/enemy_death.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_hand_out.h"

namespace gameplay {

using engine::GameObject;

ENGINE_COMPONENT(PoolManagerEnemy_1);

PoolManagerEnemy_1* PoolManagerEnemy_1::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<PoolManagerEnemy_1>();
    return _instance.get();
}

void PoolManagerEnemy_1::Awake() { engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWins); }

void PoolManagerEnemy_1::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

std::string PoolManagerEnemy_1::GetFolderNameForEnemyType(EnemyType type) {
    switch (type) {
        case EnemyType::Pedestrian: return "Pedestrian";
        case EnemyType::Type1Gangster: return "Type1Gangster";
        case EnemyType::Type2Gangster: return "Type2Gangster";
        case EnemyType::Type3Gangster: return "Type3Gangster";
        case EnemyType::Type4Gangster: return "Type4Gangster";
        case EnemyType::Pedestrian1: return "Pedestrian1";
        case EnemyType::Pedestrian2: return "Pedestrian2";
        case EnemyType::Pedestrian3: return "Pedestrian3";
        case EnemyType::Pedestrian4: return "Pedestrian4";
        default: return "";
    }
}

// A kind without a folder loads nothing: the root of the resources is never read as one.
void PoolManagerEnemy_1::LoadEnemiesFromResources(EnemyType type) {
    const std::string folder = GetFolderNameForEnemyType(type);
    // Indexing creates the entry even for a kind without a folder, so the lookup after a load
    // finds a list, possibly an empty one.
    std::vector<engine::Ref<GameObject>>& ready = enemyPools[type];
    if (folder.empty()) return;
    for (GameObject* original : engine::Resources::LoadAll<GameObject>(folder)) {
        // The copy goes under the pool and the loaded original is left untouched as the source for
        // later loads.
        GameObject* copy = engine::Instantiate(*original, transform());
        copy->SetActive(false);
        ready.push_back(copy);
    }
}

GameObject* PoolManagerEnemy_1::GetEnemyFromPool(engine::Transform* Pos, EnemyType Type, MyWaveSystem* waveSys) {
    auto found = enemyPools.find(Type);
    // Loading repeats whenever the list has run dry, not just at the first request. With two
    // originals in a folder, a third request made before any return adds two more copies.
    if (found == enemyPools.end() || found->second.empty()) {
        LoadEnemiesFromResources(Type);
        found = enemyPools.find(Type);
    }
    if (found == enemyPools.end()) return nullptr;
    GameObject* enemy = HandOutFirst(found->second, Pos);
    if (auto* death = enemy ? enemy->GetComponent<EnemyDeath>() : nullptr) death->WaveSystem = waveSys;
    return enemy;
}

void PoolManagerEnemy_1::ReturnToPool(GameObject* enemy) {
    if (!enemy) return;
    enemy->transform()->SetParent(transform());
    enemy->SetActive(false);
    const auto* death = enemy->GetComponent<EnemyDeath>();
    // Without an EnemyDeath there is no kind to file the object under, so it is destroyed rather
    // than kept.
    if (!death) {
        engine::Destroy(enemy);
        return;
    }
    enemyPools[death->Enemy_Type].push_back(enemy);
}

}  // namespace gameplay
