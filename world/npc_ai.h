#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class AnimatorController;
class CapsuleCollider;
class NavMeshAgent;
}  // namespace engine

namespace platform {
class PedestrianAI;
class PedestrianController;
}  // namespace platform

namespace QORToolkit {
class QOR_Controller;
class QOR_StateManager;
}  // namespace QORToolkit

namespace gameplay {
class AutoHideInEnemy;
}

namespace world {

// A pedestrian walking with the traffic. Hurt while the hero is on foot it turns on him for
// good: enemy tag and layer, its combat controller and, 2 s later, its navigation agent. Hit by
// a driven vehicle it falls and leaves the traffic 5 s later.
class NPCai : public engine::Behaviour {
public:
    static constexpr float kFullHealth = 100.0f;

    engine::Ref<platform::PedestrianController> _pedestrianController;
    engine::Ref<platform::PedestrianAI> _tsAI;
    engine::Ref<engine::AnimatorController> aiAnimator;
    engine::Ref<engine::AnimatorController> enemyAnimator;
    engine::Ref<QORToolkit::QOR_Controller> qor_controller;
    engine::Ref<QORToolkit::QOR_StateManager> qor_state;
    engine::Ref<gameplay::AutoHideInEnemy> _autoHide;
    engine::Ref<engine::CapsuleCollider> _collider;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _animator;
    std::string EnemyTag = "Enemy";
    std::string TrafficTag = "TrafficCar";
    int LayerEnemy = 0;
    int LayerTraffic = 27;
    int count = 0;
    bool thisMethod = false;  // turned hostile, until the pedestrian is enabled again

    template <class F> void Fields(F& f) {
        f("_pedestrianController", _pedestrianController);
        f("_tsAI", _tsAI);
        f("aiAnimator", aiAnimator);
        f("enemyAnimator", enemyAnimator);
        f("qor_controller", qor_controller);
        f("qor_state", qor_state);
        f("_autoHide", _autoHide);
        f("_collider", _collider);
        f("_agent", _agent);
        f("_animator", _animator);
        f("EnemyTag", EnemyTag);
        f("TrafficTag", TrafficTag);
        f("LayerEnemy", LayerEnemy);
        f("LayerTraffic", LayerTraffic);
    }
    template <class M> static void Methods(M& m) {
        m("Ai_Enable", &NPCai::Ai_Enable);
        m("AI_Disable", &NPCai::AI_Disable);
        m("EnemyEnable", &NPCai::EnemyEnable);
        m("EnemyDisable", &NPCai::EnemyDisable);
        m("EnableNavAgent", &NPCai::EnableNavAgent);
        m("onHealthMeterChanged", &NPCai::onHealthMeterChanged);
        m("DisableMe", &NPCai::DisableMe);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Ai_Enable();
    void AI_Disable();
    void EnemyEnable();
    void EnemyDisable();
    void EnableNavAgent();
    void onHealthMeterChanged();
    void DisableMe();

private:
    void PedestrianMode();
};

}  // namespace world
