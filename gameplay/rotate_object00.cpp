/*
 * Watches the first touch and turns the object by an angle per frame, not per second; other
 * fingers are ignored.
 */
#include "gameplay/rotate_object00.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {

using platform::TouchInput;

ENGINE_COMPONENT(RotateObject00);

void RotateObject00::Update() {
    if (TouchInput::touchCount() == 0 || TouchInput::GetTouch(0).phase != platform::TouchPhase::Moved) {
        isRotating = false;
        return;
    }
    if (!isRotating) {
        isRotating = true;
        currentSpeed = -TouchInput::GetTouch(0).deltaPosition.x * speed;
    } else {
        // The share lost is capped at 1, so a long frame can stop the spin but not reverse it: at
        // rate 0.5 and a 0.1 s frame, 20 becomes 19.
        currentSpeed -= currentSpeed * std::clamp(slowDownRate * engine::Time::deltaTime, 0.0f, 1.0f);
    }
    transform()->Rotate(engine::Vector3{0.0f, 1.0f, 0.0f}, currentSpeed, engine::Space::Self);
}

}  // namespace gameplay
