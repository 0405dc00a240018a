#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace world {

// Which of the hub's pools a pooled object belongs to.
enum class PoolName {
    PoliceCarPool = 0,
    PoliceDriverPool = 1,
    PlayerCarPool = 2,
    HeliPool = 3,
    enemyHivePool = 4,
    playerStuntsPool = 5,
    playerAmbulancePool = 6,
    bikePool = 7,
};

// The marker of a pooled vehicle, stunt object or enemy group: when its object is switched
// off it lowers its kind's spawn counter, once and only if a spawner counted it, and 2 s later
// goes back under its pool root.
class MPooler : public engine::Behaviour {
public:
    static constexpr float kBackAfter = 2.0f;

    PoolName poolName = PoolName::PlayerCarPool;

    template <class F> void Fields(F& f) { f("poolName", poolName); }
    template <class M> static void Methods(M& m) { m("AddInPool", &MPooler::AddInPool); }

    void OnEnable() override;
    void OnDisable() override;

    void AddInPool();
    // A spawner placed this object and raised its counter.
    void MarkCounted() { counted_ = true; }

    // The hub's pool root and spawn counter of a kind; null for the police kinds.
    static engine::Transform* PoolOf(PoolName kind);
    static int* CounterOf(PoolName kind);

private:
    bool counted_ = false;
};

}  // namespace world

ENGINE_ENUM_NAMES(world::PoolName, "PoliceCarPool", "PoliceDriverPool", "PlayerCarPool", "HeliPool", "enemyHivePool",
                  "playerStuntsPool", "playerAmbulancePool", "bikePool");
