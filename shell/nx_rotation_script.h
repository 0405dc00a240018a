#pragma once
#include "engine/core/behaviour.h"

namespace shell {

// Turns its object about its own axes by a fixed angle every physics step.
class NX_RotationScript : public engine::Behaviour {
public:
    // Rates shared by every object that asks for them with `valueGetter`; nothing sets them.
    static constexpr float rotationValueX = 0.0f;
    static constexpr float rotationValueY = 0.0f;
    static constexpr float rotationValueZ = 0.0f;

    float rotationValue_X = 0.0f;  // degrees per physics step
    float rotationValue_Y = 0.0f;
    float rotationValue_Z = 0.0f;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    bool valueGetter = false;

    template <class F> void Fields(F& f) {
        f("rotationValue_X", rotationValue_X);
        f("rotationValue_Y", rotationValue_Y);
        f("rotationValue_Z", rotationValue_Z);
        f("rotateX", rotateX);
        f("rotateY", rotateY);
        f("rotateZ", rotateZ);
        f("valueGetter", valueGetter);
    }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace shell
