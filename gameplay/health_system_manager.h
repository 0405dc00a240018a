#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace QORToolkit {
class QOR_StateManager;
}

namespace gameplay {

class CameraRotationOnPlayerDeath;

// The hero's death watch: once its health is gone the screen turns black and white, a cry
// plays, the death camera turns, and after 2 s the Wasted screen shows while the body
// dissolves. When the body is gone the hub runs the death. One death per scene: a death
// reloads the scene with a fresh hero.
class HealthSystemManager : public engine::Behaviour {
public:
    engine::Ref<QORToolkit::QOR_StateManager> state;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mat;
    engine::Ref<CameraRotationOnPlayerDeath> cameraRotationScript;
    bool alive_bool = false;  // the body is gone
    float TimeDissolveWait = 0.0f;
    bool Died = false;
    float current = 0.0f;  // the dissolve, toward 1
    bool isStartEffect = false;

    template <class F> void Fields(F& f) {
        f("state", state);
        f("mat", mat);
        f("cameraRotationScript", cameraRotationScript);
    }
    template <class M> static void Methods(M& m) { m("Death", &HealthSystemManager::Death); }

    void OnEnable() override;
    void Update() override;
    void Death();

private:
    void DyingStep(float deltaTime);
    void StartEffects();
    void DissolveStep(float deltaTime);
    void SetDissolve(float width, float amount);
};

}  // namespace gameplay
