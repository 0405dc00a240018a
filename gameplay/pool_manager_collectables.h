#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "gameplay/enemy_kind.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

// The collectables bodies drop, waiting inactive under this object; only diamonds are handed
// out. The ready list holds only inactive children, each once.
class PoolManagerCollectables : public engine::Behaviour {
public:
    static inline engine::Ref<PoolManagerCollectables> _instance;
    static PoolManagerCollectables* Instance();

    std::vector<engine::Ref<engine::GameObject>> Collectables;
    std::vector<engine::Ref<engine::GameObject>> CollectablesDiamond;

    template <class F> void Fields(F&) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::GameObject* GetCollectableFromPool(engine::Transform* Pos, _dropper Type);
    void ReturnToPool(engine::Transform* obj);
    void GetCollectableType();

private:
    void Offer(engine::GameObject& collectable);
};

}  // namespace gameplay
