#include "world/m_pooler.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

using gameplay::GameplayScript_Handler;

namespace {

constexpr const char* kAddInPool = "AddInPool";

GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

struct HubPair {
    engine::Ref<engine::Transform> GameplayScript_Handler::*pool;
    int GameplayScript_Handler::*counter;
};

// Kinds 2 to 7: car, helicopter, enemy, stunt, ambulance and bike.
const HubPair* PairOf(PoolName kind) {
    using H = GameplayScript_Handler;
    static constexpr HubPair kPairs[] = {
        {&H::playerCarPool, &H::spawnedPlayerCars},     {&H::playerHeliPool, &H::spawnedPlayerHeli},
        {&H::enemyObjPool, &H::spawnedEnemyObj},        {&H::stuntObjPool, &H::spawnedStuntObj},
        {&H::playerAmbulancePool, &H::spawnedAmbulanceCars}, {&H::playerBikePool, &H::spawnedPlayerBike}};
    const int index = static_cast<int>(kind) - static_cast<int>(PoolName::PlayerCarPool);
    if (index < 0 || index >= static_cast<int>(std::size(kPairs))) return nullptr;
    return &kPairs[index];
}

}  // namespace

ENGINE_COMPONENT(MPooler);

engine::Transform* MPooler::PoolOf(PoolName kind) {
    const HubPair* pair = PairOf(kind);
    GameplayScript_Handler* hub = Hub();
    return pair && hub ? (hub->*pair->pool).get() : nullptr;
}

int* MPooler::CounterOf(PoolName kind) {
    const HubPair* pair = PairOf(kind);
    GameplayScript_Handler* hub = Hub();
    return pair && hub ? &(hub->*pair->counter) : nullptr;
}

// Placed again before its return came, it stays where it was placed.
void MPooler::OnEnable() { CancelInvoke(kAddInPool); }

// Only a counted object lowers the counter, once, and never below 0: the spawn limits then
// bound the objects out.
void MPooler::OnDisable() {
    if (!PairOf(poolName)) return;
    if (int* counter = CounterOf(poolName); counter && counted_ && *counter > 0) --*counter;
    counted_ = false;
    Invoke(kAddInPool, kBackAfter, [this] { AddInPool(); });
}

void MPooler::AddInPool() {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !PairOf(poolName)) return;
    hub->AddInPool(transform(), PoolOf(poolName));
    if (poolName == PoolName::HeliPool || poolName == PoolName::bikePool) engine::Debug::Log("AddInPool");
}

}  // namespace world
