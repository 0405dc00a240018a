#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "gameplay/enemy_kind.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

class MyWaveSystem;

// An enemy pool that fills itself from the resource folder of each kind the first time
// that kind is asked for.
class PoolManagerEnemy_1 : public engine::Behaviour {
public:
    static inline engine::Ref<PoolManagerEnemy_1> _instance;
    static PoolManagerEnemy_1* Instance();

    std::map<EnemyType, std::vector<engine::Ref<engine::GameObject>>> enemyPools;

    template <class F> void Fields(F&) {}

    void Awake() override;
    void OnDestroy() override;

    engine::GameObject* GetEnemyFromPool(engine::Transform* Pos, EnemyType Type, MyWaveSystem* waveSys);
    void LoadEnemiesFromResources(EnemyType type);
    void ReturnToPool(engine::GameObject* enemy);
    static std::string GetFolderNameForEnemyType(EnemyType type);
};

}  // namespace gameplay
