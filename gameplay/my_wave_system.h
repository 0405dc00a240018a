#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// The enemies of a mission in waves. Enabling it starts the count: every enemy left, wave 0
// running. The count shows on the hub's enemies-left label. When the last enemy of a wave
// dies the next wave runs; after the last wave the mission is won.
class MyWaveSystem : public engine::Behaviour {
public:
    struct EnemyWaves {
        std::vector<engine::Ref<engine::GameObject>> Enemies;
        engine::SceneEvent<> On_WaveClear;

        template <class F> void Fields(F& f) {
            f("Enemies", Enemies);
            f("On_WaveClear", On_WaveClear);
        }
    };

    static inline engine::Ref<MyWaveSystem> _Instance;  // the first wave system woken
    static MyWaveSystem* Instance() { return _Instance.get(); }

    std::vector<engine::Ref<engine::GameObject>> All_Enemy;
    int totalEnemies = 0;
    int CurrentWave = 0;
    int TotalWaves = 0;
    int EnemyInCurretnWave = 0;
    int TotalEnemiesKilled = 0;
    std::vector<EnemyWaves> Waves;
    engine::SceneEvent<> On_AllWavesClear;
    engine::SceneEvent<> On_AllWavesClearDelay;

    // Enabling reads the size of wave 0, so a wave system has at least one wave.
    template <class F> void Fields(F& f) {
        f("All_Enemy", All_Enemy);
        f("totalEnemies", totalEnemies);
        f("CurrentWave", CurrentWave);
        f("TotalWaves", TotalWaves);
        f("EnemyInCurretnWave", EnemyInCurretnWave);
        f("TotalEnemiesKilled", TotalEnemiesKilled);
        f("Waves", Waves);
        f("On_AllWavesClear", On_AllWavesClear);
        f("On_AllWavesClearDelay", On_AllWavesClearDelay);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (Waves.empty()) f.Fail("Waves", "a wave system needs at least one wave");
    }
    template <class M> static void Methods(M& m) {
        m("UpdateEnemeies", &MyWaveSystem::UpdateEnemeies);
        m("AllEnemiesDied", &MyWaveSystem::AllEnemiesDied);
        m("UpdateInfo", &MyWaveSystem::UpdateInfo);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateEnemeies(int value);
    // The current wave is cleared when its last enemy is down.
    void AllEnemiesDied();
    // The next wave's count, or the win after the last one.
    void UpdateInfo();

private:
    void Win();
};

}  // namespace gameplay
