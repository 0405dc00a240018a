#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// The trigger zone of an idle gangster group: when the hero walks in, a real gangster of the
// zone's kind comes from the enemy pool in its place and the placed group goes back. Once per
// enabling.
class EnemyEnabletoFight : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> IdleGangsterModel;
    engine::Ref<engine::GameObject> EnemySpawnPoint;
    engine::Ref<engine::GameObject> HiveObject;
    bool oneTimeEnter = false;
    int ped_number = 1;  // 1 to 4: the gangster kind
    engine::Ref<engine::GameObject> myD;  // the placed group, carrying the spawner's record

    template <class F> void Fields(F& f) {
        f("IdleGangsterModel", IdleGangsterModel);
        f("EnemySpawnPoint", EnemySpawnPoint);
        f("HiveObject", HiveObject);
        f("ped_number", ped_number);
        f("myD", myD);
    }

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
