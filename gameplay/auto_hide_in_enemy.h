#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Takes an enemy back into the pool once the hero is `MaxDisFromPlayer` or more away; in a
// mission the first such enemy fails it for range. It also switches the enemy's navigation
// agent back on every 2.5 s.
class AutoHideInEnemy : public engine::Behaviour {
public:
    static constexpr float kAgentEvery = 2.5f;
    static constexpr float kFailPanelShown = 2.0f;

    bool isCheck = false;
    engine::Ref<engine::GameObject> target;  // the hero
    float DistancetoHide = 0.0f;
    float MaxDisFromPlayer = 100.0f;

    template <class F> void Fields(F& f) {
        f("isCheck", isCheck);
        f("target", target);
        f("DistancetoHide", DistancetoHide);
        f("MaxDisFromPlayer", MaxDisFromPlayer);
    }
    template <class M> static void Methods(M& m) {
        m("DisableMissionFailPanel", &AutoHideInEnemy::DisableMissionFailPanel);
        m("DestroyMe", &AutoHideInEnemy::DestroyMe);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Routine MyRoutine();
    void DisableMissionFailPanel();
    void DestroyMe() {}

private:
    void Hide();
    void FailMission();

    engine::Coroutine routine_;
};

}  // namespace gameplay
