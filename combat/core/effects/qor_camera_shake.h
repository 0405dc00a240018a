#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Shakes its camera with smooth noise for a while, one shake at a time.
class QOR_CameraShake : public engine::Behaviour {
public:
    float shakeDuration = 2.0f;
    engine::Vector3 shakeAmount{1.0f, 1.0f, 0.0f};
    float shakeSpeed = 2.0f;
    bool shake = false;
    bool isShaking = false;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    bool DeltaMovement = true;
    engine::Vector3 lastPos{0.0f};
    engine::Vector3 nextPos{0.0f};

    template <class F> void Fields(F& f) {
        f("shakeDuration", shakeDuration);
        f("shakeAmount", shakeAmount);
        f("shakeSpeed", shakeSpeed);
        f("shake", shake);
        f("Curve", Curve.keys);
        f("DeltaMovement", DeltaMovement);
    }

    // Starts a shake when this component is active and enabled and none is running.
    void ActivateCameraShake(float Duration, float Amount, float Speed);
    // The same with the stored duration, x amount and speed.
    void ActivateCameraShake();
    void Shake(float Duration, float Amount, float Speed);
    void ResetCam();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> camTransform;
};

}  // namespace QORToolkit
