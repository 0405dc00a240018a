/*
 * Holds the spin behind a flag that a delayed call sets, so physics steps before it turn nothing;
 * a scene that loads the flag as true spins without waiting.
 */
#include "gameplay/rotate_object.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"

namespace gameplay {

ENGINE_COMPONENT(RotateObject);

void RotateObject::Start() {
    meTransform = transform();
    Invoke("EnableRotation", Delay, [this] { EnableRotation(); });
}

void RotateObject::FixedUpdate() {
    if (rotationEnabled) Rotate();
}

void RotateObject::Rotate() {
    if (!meTransform) return;
    const float step = engine::Time::fixedDeltaTime;
    // Speeds are in degrees a second: 100 over a 0.02 s step turns 2 degrees.
    meTransform->Rotate(engine::Vector3{xRotationSpeed, yRotationSpeed, zRotationSpeed} * step, engine::Space::Self);
}

}  // namespace gameplay
