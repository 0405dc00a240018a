/*
 * Declares a spinner whose speeds and delay are scene data, with its enabling and turning
 * registered under their names.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace gameplay {

// Spins its object about its own axes on every physics step, from `Delay` seconds after start.
class RotateObject : public engine::Behaviour {
public:
    // Gates FixedUpdate alone; a direct call of Rotate turns the object whatever this says.
    bool rotationEnabled = false;
    float xRotationSpeed = 0.0f;
    float yRotationSpeed = 0.0f;
    float zRotationSpeed = 100.0f;
    float Delay = 0.0f;
    // Start sets this to the object's own transform, replacing a value loaded from the scene;
    // Rotate does nothing while it is null.
    engine::Ref<engine::Transform> meTransform;

    template <class F> void Fields(F& f) {
        f("rotationEnabled", rotationEnabled);
        f("xRotationSpeed", xRotationSpeed);
        f("yRotationSpeed", yRotationSpeed);
        f("zRotationSpeed", zRotationSpeed);
        f("Delay", Delay);
        f("meTransform", meTransform);
    }
    template <class M> static void Methods(M& m) {
        m("EnableRotation", &RotateObject::EnableRotation);
        m("Rotate", &RotateObject::Rotate);
    }

    void Start() override;
    void FixedUpdate() override;
    void EnableRotation() { rotationEnabled = true; }
    void Rotate();
};

}  // namespace gameplay
