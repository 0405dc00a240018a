/*
 * Takes an enemy from zero health to its return to the pool. Update watches the health and runs
 * two tracks: Death and the drop happen once, in the first frame at zero, while DissolveStep goes
 * on each frame until the body counts as gone and the kill is paid. Died latches the first track
 * and alive_bool the second, turning true when the body is gone, despite its name. OnEnable resets
 * both, so a pooled enemy can go through it all again.
 */
#include "gameplay/enemy_death.h"

#include <fmt/format.h>

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "gameplay/collectable_spawner.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/play_random_audio.h"
#include "gameplay/pool_manager_collectables.h"
#include "gameplay/pool_manager_enemy.h"
#include "gameplay/xp_manager_character.h"

namespace gameplay {

using engine::Debug;

namespace {

// Seconds the body lies untouched before it starts to dissolve.
constexpr float kDissolveAfter = 0.5f;
// A dissolve amount, not a time: from here on the body counts as gone.
constexpr float kBodyGone = 0.8f;
constexpr float kDissolveEdge = 0.02f;

// The kill index and the experience of a kind; -1 for no count.
struct KillRow {
    int index;
    int xp;
    bool gangster;
};

// Pedestrians fill indexes 0 to 4 and gangsters 5 to 8. Other kinds get -1, which checkPlayerXp
// takes as neither kill nor experience.
KillRow Row(EnemyType type) {
    switch (type) {
        case EnemyType::Pedestrian: return {0, GameplayScript_Handler::xpOnDeathEnemy1, false};
        case EnemyType::Pedestrian1: return {1, GameplayScript_Handler::xpOnDeathEnemy1, false};
        case EnemyType::Pedestrian2: return {2, GameplayScript_Handler::xpOnDeathEnemy1, false};
        case EnemyType::Pedestrian3: return {3, GameplayScript_Handler::xpOnDeathEnemy1, false};
        case EnemyType::Pedestrian4: return {4, GameplayScript_Handler::xpOnDeathEnemy1, false};
        case EnemyType::Type1Gangster: return {5, GameplayScript_Handler::xpOnDeathEnemy2, true};
        case EnemyType::Type2Gangster: return {6, GameplayScript_Handler::xpOnDeathEnemy2, true};
        case EnemyType::Type3Gangster: return {7, GameplayScript_Handler::xpOnDeathEnemy2, true};
        case EnemyType::Type4Gangster: return {8, GameplayScript_Handler::xpOnDeathEnemy2, true};
        default: return {-1, 0, false};
    }
}

const char* DropName(_dropper drop) {
    switch (drop) {
        case _dropper::heart: return "heart";
        case _dropper::star: return "star";
        case _dropper::diamond: return "diamond";
        default: return "none";
    }
}

}  // namespace

ENGINE_COMPONENT(EnemyDeath);

// A reused enemy dies again and counts again.
void EnemyDeath::OnEnable() {
    Died = false;
    alive_bool = false;
    TimeDissolveWait = 0.0f;
    current = 0.0f;
    // Without the refill, Update would find the last life's zero health and kill the reused enemy
    // at once.
    if (state) state->currentHealth(state->currentMaxHealth());
    On_Enable.Invoke();
    // Clears the last dissolve from the materials, or the enemy would come back mostly dissolved.
    SetDissolve(0.0f, 0.0f);
}

void EnemyDeath::SetDissolve(float width, float amount) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& renderer : mat) {
        engine::Material* material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        material->SetFloat("_DissolveWidth", width);
        material->SetFloat("_DissolveAmount", amount);
    }
}

void EnemyDeath::Update() {
    if (!state || state->currentHealth() > 0.0f) return;
    // Stands before the Died check, because the dissolve must go on in the frames after Death has
    // run.
    if (!alive_bool) DissolveStep(engine::Time::deltaTime);
    if (Died) return;
    // From here on, later frames only dissolve; the counters, events and drop are not repeated.
    Died = true;
    Death();
    checkforDroppable();
}

// The body counts as gone by the dissolve itself, so an enemy without renderers counts too.
void EnemyDeath::DissolveStep(float deltaTime) {
    TimeDissolveWait += deltaTime;
    if (TimeDissolveWait < kDissolveAfter) return;
    // Each step adds a share of what is left: at 0.1 s per frame the amount goes 0.1, 0.19, 0.271.
    // It closes in on 1 ever more slowly, so the end is set at 0.8, about 1.6 s after the dissolve
    // starts at usual frame rates.
    current += (1.0f - current) * deltaTime;
    SetDissolve(kDissolveEdge, current);
    if (current < kBodyGone || alive_bool) return;
    // Set before the payout, so the kill and its experience are counted once even for a body that
    // stays active.
    alive_bool = true;
    checkPlayerXp();
    Debug::Log("Died-Enemy");
    BodyGone();
}

void EnemyDeath::BodyGone() {
    // A TEnemy's body is neither hidden nor pooled.
    if (TEnemy) return;
    // Hidden even when there is no pool to take it back.
    gameObject()->SetActive(false);
    if (PoolManagerEnemy* pool = PoolManagerEnemy::Instance()) pool->ReturnToPool(transform());
}

void EnemyDeath::Scream() {
    // A body already gone stays silent.
    if (alive_bool) return;
    if (auto* voice = GetComponent<PlayRandomAudio>()) voice->PlayScreamClip();
}

void EnemyDeath::Death() {
    Debug::Log("------i am here");
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (state) {
        state->currentHealth(0.0f);
        if (hub) hub->CheckPlayerHealth(gameObject()->tag, state.get());
    }
    engine::Trace::Emit("enemy down " + gameObject()->name);
    // Three cases: a wave's own enemy updates the wave's counters and screams, an enemy with no
    // wave system only screams, and one that has a wave system but isn't part of the wave does
    // neither.
    if (!TEnemy && isWaveEnemy && WaveSystem) {
        --WaveSystem->EnemyInCurretnWave;
        ++WaveSystem->TotalEnemiesKilled;
        // The lowered total is handed over, not written here as the two counters above are.
        WaveSystem->UpdateEnemeies(WaveSystem->totalEnemies - 1);
        Scream();
        Debug::Log("Enemy Died");
        Debug::Log(fmt::format("Remaining Enemies in Current Wave : {}", WaveSystem->EnemyInCurretnWave));
    } else if (!TEnemy && !WaveSystem) {
        Scream();
        Debug::Log("Enemy Died");
    }
    On_Death.Invoke();
    // Called after every such death, not just the last, and after the counters and On_Death, so
    // the wave system sees this death already counted.
    if (!TEnemy && WaveSystem) AllEnemiesDied();
}

void EnemyDeath::checkforDroppable() {
    if (mydropper == _dropper::none) {
        Debug::Log("Nothing Dropped");
        return;
    }
    Debug::Log(fmt::format("{} DropItem", DropName(mydropper)));
    const auto* marker = GetComponent<CollectableSpawner>();
    // The kind on this component decides whether anything drops, while the marker's kind is what
    // the pool is asked for. Without a marker or a pool nothing drops.
    if (PoolManagerCollectables* pool = PoolManagerCollectables::Instance(); pool && marker)
        pool->GetCollectableFromPool(transform(), marker->mydropper);
}

// Gangsters count as kills only outside a mission; their experience counts always.
void EnemyDeath::checkPlayerXp() {
    Debug::Log("Died-checkPlayerXp");
    const KillRow row = Row(Enemy_Type);
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    // A kind without a row, or a scene without the hub, gives neither kill nor experience.
    if (row.index < 0 || !hub) return;
    if (!row.gangster) {
        hub->AddInKillsPedestrians(row.index);
    } else if (!hub->MissionRunning()) {
        hub->AddInKillsPedestrians(row.index);
        Debug::Log("Died-AddInKillsPedestrians called");
    }
    // The experience goes to the hero's own component; with no hero the kill above still counts.
    auto* xp = hub->PlayerObject ? hub->PlayerObject->GetComponent<XPManagerCharacter>() : nullptr;
    if (xp) xp->AddXpValue(row.xp);
}

void EnemyDeath::AllEnemiesDied() {
    if (TEnemy || !WaveSystem) return;
    WaveSystem->AllEnemiesDied();
}

void EnemyDeath::UpdateInfo() {
    if (TEnemy || !WaveSystem) return;
    WaveSystem->UpdateInfo();
}

}  // namespace gameplay
