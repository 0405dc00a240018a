#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// A free camera for demonstration scenes: the mouse turns it, the move axes fly it along its own
// axes (Shift fast, Control slow), Space climbs and E sinks.
class FlyCam : public engine::Behaviour {
public:
    float cameraSensitivity = 90.0f;
    float climbSpeed = 4.0f;
    float normalMoveSpeed = 10.0f;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;

    template <class F> void Fields(F& f) {
        f("cameraSensitivity", cameraSensitivity);
        f("climbSpeed", climbSpeed);
        f("normalMoveSpeed", normalMoveSpeed);
        f("slowMoveFactor", slowMoveFactor);
        f("fastMoveFactor", fastMoveFactor);
    }

    void Start() override;
    void Update() override;
    void RecordRotation();
    void Move();

private:
    float Speed() const;
};

}  // namespace QORToolkit
