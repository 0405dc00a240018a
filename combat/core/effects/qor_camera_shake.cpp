/*
 * Shakes a camera by adding a noise offset after the frame's updates and taking it back at the
 * end. Requests pass through Shake, which refuses them while isShaking is set; LateUpdate then
 * counts shakeDuration down and clears the flag. lastPos carries the offset already applied from
 * one frame to the next.
 */
#include "combat/core/effects/qor_camera_shake.h"

#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

void QOR_CameraShake::Awake() { camTransform = transform(); }

void QOR_CameraShake::ActivateCameraShake(float Duration, float Amount, float Speed) {
    if (!isActiveAndEnabled()) return;
    Shake(Duration, Amount, Speed);
}

void QOR_CameraShake::ActivateCameraShake() { ActivateCameraShake(shakeDuration, shakeAmount.x, shakeSpeed); }

void QOR_CameraShake::Shake(float Duration, float Amount, float Speed) {
    if (isShaking) return;
    ResetCam();
    shakeAmount = {Amount, Amount, 0.0f};
    shakeSpeed = Speed;
    shakeDuration = Duration;
    isShaking = true;
}

void QOR_CameraShake::ResetCam() {
    if (DeltaMovement && camTransform) camTransform->Translate(-lastPos, engine::Space::Self);
    lastPos = engine::Vector3(0.0f);
    nextPos = engine::Vector3(0.0f);
}

void QOR_CameraShake::Update() {
    if (!shake) return;
    ActivateCameraShake();
    shake = false;
}

void QOR_CameraShake::LateUpdate() {
    if (shakeDuration <= 0.0f || !camTransform) return;
    shakeDuration -= engine::Time::deltaTime;
    // The offset is taken back before the flag is cleared, so the next shake starts from the
    // resting position.
    if (shakeDuration <= 0.0f) {
        ResetCam();
        isShaking = false;
        return;
    }
    const float t = shakeDuration * shakeSpeed;
    const float k = Curve.Evaluate(0.0f);
    // Subtracting 0.5 centres the noise on zero. The two axes swap their noise coordinates, so
    // they do not move in step.
    const float x = (engine::Mathf::PerlinNoise(t, 2.0f * t) - 0.5f) * shakeAmount.x;
    const float y = (engine::Mathf::PerlinNoise(2.0f * t, t) - 0.5f) * shakeAmount.y;
    nextPos = camTransform->right() * x * k + camTransform->up() * y * k;
    camTransform->Translate(DeltaMovement ? nextPos - lastPos : nextPos, engine::Space::Self);
    lastPos = nextPos;
}

ENGINE_COMPONENT(QOR_CameraShake);

}  // namespace QORToolkit
