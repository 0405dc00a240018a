#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "world/pool_config.h"
#include "world/pool_fill_request.h"
#include "world/slow_update_proc.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace world {

// Pools of inactive copies of templates, one per template name. A request hands out an idle
// copy, or makes one at once when none is idle; an emptied pool then adds one spare a second
// in the background, within its maximum. Copies come back through `ReturnToPool` and wait,
// switched off, under the pool's object ("<template>_Pool" below the manager).
class PoolManager : public engine::Behaviour {
public:
    static inline engine::Ref<PoolManager> instance;
    // The manager; throws when there is none.
    static PoolManager& Instance();

    bool IsDebug = false;

    template <class F> void Fields(F& f) { f("IsDebug", IsDebug); }

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> storage;  // idle copies by name
    std::unordered_map<std::uint64_t, std::string> itemsInUse;                    // copy handed out -> name
    std::map<std::string, PoolConfig> poolConfigsByName;
    std::list<PoolFillRequest> fillRequests;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;
    std::unordered_map<std::uint64_t, float> debugItemsInUse;  // copy -> when it went out, with IsDebug
    std::vector<engine::Ref<engine::GameObject>> DebugArray;   // copies out, refreshed each second

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Makes the template's pool (one copy) on first use, then hands out a copy under `parent`,
    // or at the scene root. None, with an error, for no template.
    engine::GameObject* GetFromPool(engine::GameObject* prefab, engine::Transform* parent = nullptr);
    // A copy from an existing pool; none, with an error or the pool's warning, when there is no
    // such pool or it is at its maximum.
    engine::GameObject* GetFromPoolNotInitable(const std::string& poolName, engine::Transform* parent);
    // Throws for a template that is itself a copy.
    void InitPoolingPrefab(engine::GameObject* prefab, int initialCount);
    void InitCustomConfig(const PoolConfig& config);
    // False, with an error, for anything not handed out by a pool.
    bool ReturnToPool(engine::GameObject* object);
    int CompleteRequest(PoolFillRequest& request);
    engine::GameObject* InitObject(PoolConfig& config);

    bool HasPool(const std::string& name) const { return poolConfigsByName.contains(name); }
    int IdleCount(const std::string& name) const;

private:
    void AutoFill();
    void RefreshDebug();
    void QueueFill(const std::string& name);

    SlowUpdateProc debugUpdate_;
    SlowUpdateProc fillUpdate_;
};

}  // namespace world
