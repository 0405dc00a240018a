#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {
class QOR_StateManager;
}

namespace platform {
class PedestrianAI;
}

namespace gameplay {

// A street pedestrian that fights back: hurt (health between 20 and 100) while the hero is on
// foot, it is swapped on the spot for its pedestrian enemy from the pool. Hit by the hero's
// vehicle it falls and leaves the traffic 2 s later.
class InstantiateEnemyAtAI : public engine::Behaviour {
public:
    static constexpr float kFullHealth = 100.0f;

    engine::Ref<QORToolkit::QOR_StateManager> qor_state;
    bool thisMethod = false;  // the swap has happened
    engine::Ref<platform::PedestrianAI> tsAI;
    int ped_number = 0;  // 0 to 4: which pedestrian enemy replaces it

    template <class F> void Fields(F& f) {
        f("qor_state", qor_state);
        f("tsAI", tsAI);
        f("ped_number", ped_number);
    }
    template <class M> static void Methods(M& m) {
        m("onHealthMeterChanged", &InstantiateEnemyAtAI::onHealthMeterChanged);
        m("GetEnemy", &InstantiateEnemyAtAI::GetEnemy);
        m("DisableMe", &InstantiateEnemyAtAI::DisableMe);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void onHealthMeterChanged();
    void GetEnemy();
    void DisableMe();
};

}  // namespace gameplay
