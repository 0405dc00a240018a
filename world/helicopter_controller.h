#pragma once
#include "engine/core/behaviour.h"

namespace world {

// The helicopter's engine switches as the seat sets them: started while the hero flies it,
// told to settle on the ground when he leaves, and the engine force that lifts it.
class HelicopterController : public engine::Behaviour {
public:
    bool isStartEngine = false;
    bool checkGroundOnExit = false;

    template <class F> void Fields(F& f) {
        f("isStartEngine", isStartEngine);
        f("checkGroundOnExit", checkGroundOnExit);
    }

    float EngineForce() const { return engineForce_; }
    void SetEngineForce(float force) { engineForce_ = force; }

private:
    float engineForce_ = 0.0f;
};

}  // namespace world
