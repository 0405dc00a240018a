#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace world {

// A rotor spinning at the engine's speed about one of its local axes, each frame.
class HeliRotorController : public engine::Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    bool InverceRotate = false;
    Axis RotateAxis = Axis::Y;

    template <class F> void Fields(F& f) {
        f("InverceRotate", InverceRotate);
        f("RotateAxis", RotateAxis);
    }

    float rotateDegree = 0.0f;
    engine::Vector3 OriginalRotate{0.0f};  // local Euler angles at scene start

    float RotarSpeed() const { return rotarSpeed_; }
    // Degrees per second, from 0 to 3000.
    void SetRotarSpeed(float speed);

    void Start() override;
    void Update() override;

private:
    float rotarSpeed_ = 0.0f;
};

}  // namespace world

ENGINE_ENUM_NAMES(world::HeliRotorController::Axis, "X", "Y", "Z");
