#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "platform/third_person/third_person_camera.h"

namespace gameplay {

// The death camera: for a window of 4 s it turns toward the hero's body while the game
// slows toward `slowMoFactor`. Closing the window gives the game its speed back.
class CameraRotationOnPlayerDeath : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerDeadBody;
    float rotationSpeed = 2.0f;
    float slowMoFactor = 0.5f;
    float rotationDuration = 5.0f;
    engine::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float originalTimeScale = 1.0f;
    bool isRotating = false;
    float elapsedTime = 0.0f;
    bool enableEffect = false;
    float enableTimer = 0.0f;

    template <class F> void Fields(F& f) {
        f("playerDeadBody", playerDeadBody);
        f("rotationSpeed", rotationSpeed);
        f("slowMoFactor", slowMoFactor);
        f("rotationDuration", rotationDuration);
    }
    template <class M> static void Methods(M& m) {
        m("EnableEffect", &CameraRotationOnPlayerDeath::EnableEffect);
        m("PlayerDied", &CameraRotationOnPlayerDeath::PlayerDied);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Opens the window and starts the turn unless one runs.
    void EnableEffect();
    void PlayerDied();

private:
    void StartTurn();
    void Turn(float deltaTime);
    void EndTurn();
    // The follow camera on this object places it after this each frame: it is held off while
    // the window is open, so the turn shows.
    void HoldFollowCamera();
    void ReleaseFollowCamera();

    engine::Ref<third_person::ThirdPersonCamera> heldFollowCamera_;
};

}  // namespace gameplay
