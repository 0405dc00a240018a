#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "gameplay/enemy_kind.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace QORToolkit {
class QOR_StateManager;
}

namespace gameplay {

class MyWaveSystem;

// The death of an enemy or a street character. At 0 health the death counts in its wave at
// once and it drops what it carries; the body stays where it fell and dissolves, and when the
// dissolve reaches 0.8 the kill and the experience count and it goes back to the enemy pool.
// A reused enemy starts alive with full health.
class EnemyDeath : public engine::Behaviour {
public:
    using EnemyType = gameplay::EnemyType;
    using _dropper = gameplay::_dropper;

    EnemyType Enemy_Type = EnemyType::Pedestrian;
    _dropper mydropper = _dropper::none;
    engine::Ref<MyWaveSystem> WaveSystem;  // set by the pool when a wave asks for the enemy
    engine::Ref<QORToolkit::QOR_StateManager> state;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mat;
    bool alive_bool = false;  // the dissolve has reached 0.8
    float TimeDissolveWait = 0.0f;
    float current = 0.0f;
    engine::SceneEvent<> On_Enable;
    engine::SceneEvent<> On_Death;
    bool isWaveEnemy = false;
    bool TEnemy = false;  // a target: no wave bookkeeping, no return to the pool
    bool Died = false;

    template <class F> void Fields(F& f) {
        f("Enemy_Type", Enemy_Type);
        f("mydropper", mydropper);
        f("WaveSystem", WaveSystem);
        f("state", state);
        f("mat", mat);
        f("On_Enable", On_Enable);
        f("On_Death", On_Death);
        f("isWaveEnemy", isWaveEnemy);
        f("TEnemy", TEnemy);
    }
    template <class M> static void Methods(M& m) {
        m("Death", &EnemyDeath::Death);
        m("checkforDroppable", &EnemyDeath::checkforDroppable);
        m("checkPlayerXp", &EnemyDeath::checkPlayerXp);
        m("AllEnemiesDied", &EnemyDeath::AllEnemiesDied);
        m("UpdateInfo", &EnemyDeath::UpdateInfo);
    }

    void OnEnable() override;
    void Update() override;

    void Death();
    void checkforDroppable();
    void checkPlayerXp();
    void AllEnemiesDied();
    void UpdateInfo();

private:
    void DissolveStep(float deltaTime);
    void SetDissolve(float width, float amount);
    void Scream();
    void BodyGone();
};

}  // namespace gameplay
