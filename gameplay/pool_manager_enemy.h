#pragma once
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "gameplay/enemy_kind.h"
#include "gameplay/pool_hand_out.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

class MyWaveSystem;

// The enemies of the scene, waiting inactive under this object and handed out by kind.
// A ready list holds only inactive children of the pool, each once.
class PoolManagerEnemy : public engine::Behaviour {
public:
    using List = PoolList;

    static inline engine::Ref<PoolManagerEnemy> _instance;
    // The first pool woken; one found in the scene when none has claimed yet.
    static PoolManagerEnemy* Instance();

    List Enemies;
    List Pedestrians, Type1Gangster, Type2Gangster, Type3Gangster, Type4Gangster;
    List Pedestrians1, Pedestrians2, Pedestrians3, Pedestrians4;

    template <class F> void Fields(F&) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::GameObject* GetEnemyFromPool(engine::Transform* Pos, EnemyType Type, MyWaveSystem* waveSys);
    void ReturnToPool(engine::Transform* Enemy);
    void GetEnemyType();

    // The ready list of a kind; null for drivers and unknown kinds.
    List* ReadyList(EnemyType type);

private:
    void Offer(engine::GameObject& enemy);
};

}  // namespace gameplay
