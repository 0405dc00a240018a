#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// Jitters its object's position and rotation by an amount that decays each frame, then puts
// the rotation back and removes itself.
class QOR_ObjectShake : public engine::Behaviour {
public:
    float shakeAmount = 0.1f;
    float shakeDecay = 0.007f;
    bool shake = false;
    float currentShakeAmount = 0.0f;
    engine::Vector3 originalRotation{0.0f};
    bool shakeActivated = false;

    template <class F> void Fields(F& f) {
        f("shakeAmount", shakeAmount);
        f("shakeDecay", shakeDecay);
        f("shake", shake);
    }

    // A shake already running keeps its amount and takes the new decay.
    engine::Routine ActivateObjectShake(float Amount, float Decay, float Delay);
    void ShakeObject();

    void Update() override;
};

}  // namespace QORToolkit
