/*
 * Drives the death camera through two timers: enableTimer bounds the whole effect, and elapsedTime
 * measures one turn inside it. EnableEffect opens the window and holds off the follow camera,
 * Update then calls Turn each frame, and EndTurn restores the global time settings. OnEnable must
 * run before a turn, because it saves the rotation and time scale that the turn starts from and
 * returns to.
 */
#include "gameplay/camera_rotation_on_player_death.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/schedule/time.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

using engine::Time;

namespace {

constexpr float kEffectWindow = 4.0f;
constexpr float kPhysicsStep = 0.02f;

}  // namespace

ENGINE_COMPONENT(CameraRotationOnPlayerDeath);

void CameraRotationOnPlayerDeath::OnEnable() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub && hub->PlayerObject) playerDeadBody = hub->PlayerObject->transform();
    originalRotation = transform()->rotation();
    originalTimeScale = Time::timeScale;
}

void CameraRotationOnPlayerDeath::Update() {
    const float dt = Time::deltaTime;
    if (enableEffect) {
        enableTimer -= dt;
        if (enableTimer <= 0.0f) {
            enableEffect = false;
            enableTimer = 0.0f;
            // The window may close before the turn ends; the game must not stay slowed.
            if (isRotating) EndTurn();
            // With the default values this is the usual end: the 4 s window closes before the 5 s
            // turn does, at a progress of about 0.8.
            ReleaseFollowCamera();
            enabled = false;
            return;
        }
    }
    if (isRotating && enableEffect) Turn(dt);
}

void CameraRotationOnPlayerDeath::Turn(float deltaTime) {
    if (playerDeadBody) {
        const engine::Vector3 toBody = playerDeadBody->position() - transform()->position();
        // A body at the camera's own position gives no direction to look in, so the rotation is
        // kept.
        if (engine::Vec::SqrMagnitude(toBody) > 1e-6f) {
            const engine::Quaternion look = engine::Quat::LookRotation(engine::Vec::Normalize(toBody));
            // Each frame covers a share of the remaining angle, 4 % at speed 2 and a 0.02 s frame,
            // so the turn slows as it nears the body.
            transform()->SetRotation(engine::Quat::Slerp(transform()->rotation(), look, deltaTime * rotationSpeed));
        }
    }
    const float progress = engine::Mathf::Clamp01(elapsedTime / rotationDuration);
    Time::timeScale = originalTimeScale + (slowMoFactor - originalTimeScale) * progress;
    // The physics step shrinks with the time scale. Halfway from 1 to 0.5 the scale is 0.75 and
    // the step 0.015 s.
    Time::fixedDeltaTime = Time::timeScale * kPhysicsStep;
    elapsedTime += deltaTime;
    if (elapsedTime < rotationDuration) return;
    transform()->SetRotation(originalRotation);
    EndTurn();
}

void CameraRotationOnPlayerDeath::EndTurn() {
    Time::timeScale = originalTimeScale;
    Time::fixedDeltaTime = kPhysicsStep;
    isRotating = false;
}

void CameraRotationOnPlayerDeath::EnableEffect() {
    engine::Debug::Log("cameraRotationScript");
    enableEffect = true;
    enableTimer = kEffectWindow;
    HoldFollowCamera();
    if (!isRotating) StartTurn();
}

void CameraRotationOnPlayerDeath::OnDisable() { ReleaseFollowCamera(); }

void CameraRotationOnPlayerDeath::HoldFollowCamera() {
    auto* follow = GetComponent<third_person::ThirdPersonCamera>();
    // Only a camera found enabled is remembered, so the release never switches on one that was
    // already off.
    if (!follow || !follow->enabled) return;
    follow->enabled = false;
    heldFollowCamera_ = follow;
}

void CameraRotationOnPlayerDeath::ReleaseFollowCamera() {
    if (auto* follow = heldFollowCamera_.get()) follow->enabled = true;
    // Clearing the reference makes a second release do nothing.
    heldFollowCamera_ = nullptr;
}

void CameraRotationOnPlayerDeath::PlayerDied() {
    if (enableEffect && !isRotating) StartTurn();
}

void CameraRotationOnPlayerDeath::StartTurn() {
    elapsedTime = 0.0f;
    isRotating = true;
}

}  // namespace gameplay
