#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "gameplay/enemy_kind.h"

namespace gameplay {

class MyWaveSystem;

// A spawn point of a wave: 1 s after it is shown, it asks the enemy pool for one enemy of
// its kind, here, for its wave.
class EnemySpawner : public engine::Behaviour {
public:
    static constexpr float kAfter = 1.0f;

    EnemyType type = EnemyType::Type1Gangster;
    engine::Ref<MyWaveSystem> waveSystem;

    // "type" names the component in scene data, so the kind is stored as "enemyType".
    template <class F> void Fields(F& f) {
        f("enemyType", type);
        f("waveSystem", waveSystem);
    }
    template <class M> static void Methods(M& m) {
        m("GiveEnemy", &EnemySpawner::GiveEnemy);
        m("SpawnEnemy", &EnemySpawner::SpawnEnemy);
    }

    void OnEnable() override;

    void GiveEnemy();
    // The same, for scene events.
    void SpawnEnemy() { GiveEnemy(); }
};

}  // namespace gameplay
