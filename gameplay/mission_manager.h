#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace platform {
class UIAnimator;
}

namespace gameplay {

class MyWaveSystem;

// Starts an accepted mission: the hero out of any vehicle, the wave count, the mission track
// and, 2 s on, the enemies. It also summons the one vehicle a mission may hand the hero.
class MissionManager : public engine::Behaviour {
public:
    static constexpr int kStuntCar = 3;
    static constexpr int kHelicopter = 8;

    engine::Ref<MyWaveSystem> wave_system;
    std::vector<engine::Ref<engine::GameObject>> EnemyObject;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> spawnPosition;
    float DistancetoHide = 0.0f;
    float MaxDisFromPlayer = 100.0f;
    bool isCheck = false;
    engine::Ref<engine::GameObject> oj;  // the vehicle the hero was taken out of
    // Objects carrying a vehicle spawner of the open world.
    engine::Ref<engine::GameObject> CarSpawner;
    engine::Ref<engine::GameObject> HeliSpawner;
    engine::Ref<engine::GameObject> bikeSpawner;
    engine::Ref<platform::UIAnimator> start_anim;
    engine::Ref<engine::GameObject> DD;  // the vehicle summoned for this mission
    int index = 0;

    template <class F> void Fields(F& f) {
        f("wave_system", wave_system);
        f("EnemyObject", EnemyObject);
        f("target", target);
        f("spawnPosition", spawnPosition);
        f("DistancetoHide", DistancetoHide);
        f("MaxDisFromPlayer", MaxDisFromPlayer);
        f("isCheck", isCheck);
        f("CarSpawner", CarSpawner);
        f("HeliSpawner", HeliSpawner);
        f("bikeSpawner", bikeSpawner);
        f("index", index);
    }
    template <class M> static void Methods(M& m) {
        m("StartMission", &MissionManager::StartMission);
        m("StartMissionAt", &MissionManager::StartMissionAt);
        m("AtMission", &MissionManager::AtMission);
        m("EnableEnemies", &MissionManager::EnableEnemies);
        m("DisableAcceptedScreen", &MissionManager::DisableAcceptedScreen);
        m("DisableMissionFailPanel", &MissionManager::DisableMissionFailPanel);
    }

    void OnEnable() override { DD = nullptr; }

    void StartMission();
    void StartMissionAt();
    void AtMission();
    void EnableEnemies();
    void DisableAcceptedScreen();
    void DisableMissionFailPanel();
    void InstantiateSportsCar(engine::Transform* value);
    void InstantiateHeli(engine::Transform* value);

private:
    void Summon(engine::Transform* value, int type, const engine::Ref<engine::GameObject>& spawner);
    void SummonNow(engine::Transform* value, int type, const engine::Ref<engine::GameObject>& spawner);
    engine::Routine SummonAfterExit(engine::Ref<engine::Transform> value, int type,
                                    engine::Ref<engine::GameObject> spawner);
    engine::Routine BannerRoutine();
};

}  // namespace gameplay
