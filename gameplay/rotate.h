#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace gameplay {

// Turns its object 100 degrees a second about the vertical, holding its other angles.
class Rotate : public engine::Behaviour {
public:
    static constexpr float degreesPerSecond = 100.0f;
    engine::Vector3 angle{0.0f};

    template <class F> void Fields(F& f) { f("angle", angle); }

    void Start() override { angle = transform()->eulerAngles(); }
    void Update() override;
};

}  // namespace gameplay
