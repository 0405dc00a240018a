/*
 * Adds to a stored angle and writes it back whole, so turns made elsewhere are overwritten.
 */
#include "gameplay/rotate.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"

namespace gameplay {

ENGINE_COMPONENT(Rotate);

void Rotate::Update() {
    angle.y += engine::Time::deltaTime * degreesPerSecond;
    transform()->SetEulerAngles(angle);
}

}  // namespace gameplay
