/*
 * Spins a rotor each frame by rewriting one local Euler angle, while the other two keep the values
 * captured in Start.
 */
#include "world/heli_rotor_controller.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"

namespace world {

ENGINE_COMPONENT(HeliRotorController);

void HeliRotorController::SetRotarSpeed(float speed) {
    rotarSpeed_ = std::isfinite(speed) ? engine::Mathf::Clamp(speed, 0.0f, 3000.0f) : 0.0f;
}

void HeliRotorController::Start() { OriginalRotate = transform()->localEulerAngles(); }

void HeliRotorController::Update() {
    const float step = RotarSpeed() * engine::Time::deltaTime;
    // fmod keeps the sign and bounds the angle within 360 either way: 350 plus a step of 48 gives
    // 38.
    rotateDegree = std::fmod(rotateDegree + (InverceRotate ? -step : step), 360.0f);
    engine::Vector3 angles = OriginalRotate;
    angles[static_cast<int>(RotateAxis)] = rotateDegree;
    transform()->SetLocalEulerAngles(angles);
}

}  // namespace world
