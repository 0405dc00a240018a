/*
 * Watches a pedestrian's health and collisions and takes it off the street in one of two ways,
 * chosen by OnFoot. On foot, Update finds the hurt and GetEnemy puts a pooled enemy in its place;
 * otherwise a hit by the player starts a fall that ends in DisableMe. The object is used again, so
 * OnDisable and OnEnable reset what the last life left behind.
 */
#include "gameplay/instantiate_enemy_at_ai.h"

#include "combat/core/qor_state_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collision.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/play_random_audio.h"
#include "gameplay/pool_manager_enemy.h"
#include "platform/traffic/pedestrian_ai.h"

namespace gameplay {

using engine::Debug;

namespace {

constexpr const char* kDisableMe = "DisableMe";
constexpr float kHurtBelow = 10.0f;
constexpr float kSwapAbove = 20.0f;

// Without a hub this is false, so Update makes no swap and a collision takes the vehicle branch.
bool OnFoot() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    return hub && !hub->UsedAICar;
}

}  // namespace

ENGINE_COMPONENT(InstantiateEnemyAtAI);

// A pending fall of its last life must not take the re-used pedestrian out.
void InstantiateEnemyAtAI::OnEnable() {
    CancelInvoke(kDisableMe);
    if (tsAI) tsAI->enabled = true;
}

void InstantiateEnemyAtAI::OnDisable() {
    // Health left at 60, say, would meet the swap condition in the first Update of the next life.
    if (qor_state) qor_state->currentHealth(kFullHealth);
    thisMethod = false;
}

void InstantiateEnemyAtAI::Update() {
    if (thisMethod || !qor_state || !OnFoot()) return;
    const float health = qor_state->currentHealth();
    if (health < kHurtBelow) {
        Debug::Log("PowerUsed-NPC");
        return;
    }
    // Full health does not swap and neither does 10 to 20: 60 brings the enemy, 15 does nothing.
    if (health > kSwapAbove && health < kFullHealth) onHealthMeterChanged();
}

void InstantiateEnemyAtAI::onHealthMeterChanged() {
    if (thisMethod) return;
    Debug::Log("here----------thisMethod");
    // Set before GetEnemy, because deactivating the object there leads to OnDisable, which clears
    // the latch for the next life.
    thisMethod = true;
    GetEnemy();
}

void InstantiateEnemyAtAI::GetEnemy() {
    constexpr EnemyType kEnemies[] = {EnemyType::Pedestrian, EnemyType::Pedestrian1, EnemyType::Pedestrian2,
                                      EnemyType::Pedestrian3, EnemyType::Pedestrian4};
    PoolManagerEnemy* pool = PoolManagerEnemy::Instance();
    // ped_number indexes the table, so only 0 to 4 fetch an enemy; the pedestrian is deactivated
    // in either case.
    if (pool && ped_number >= 0 && ped_number < static_cast<int>(std::size(kEnemies)))
        pool->GetEnemyFromPool(transform(), kEnemies[ped_number], nullptr);
    gameObject()->SetActive(false);
}

void InstantiateEnemyAtAI::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != "Player") return;
    auto* voice = GetComponent<PlayRandomAudio>();
    if (OnFoot()) {
        if (thisMethod) return;
        Debug::Log("here----------hasEntered");
        if (voice) voice->PlayRandomClip();
        return;
    }
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Death");
    if (voice) voice->PlayScreamClip();
    // Scheduled under the name that OnEnable cancels, so both must use kDisableMe.
    Invoke(kDisableMe, 2.0f, [this] { DisableMe(); });
}

void InstantiateEnemyAtAI::DisableMe() {
    if (tsAI) tsAI->Disable(true, false);
}

}  // namespace gameplay
