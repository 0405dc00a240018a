/*
 * Sums mouse movement into a running rotation and rebuilds the whole orientation from it each
 * frame, with roll held at 0.
 */
#include "gameplay/scr_mouselook.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {

ENGINE_COMPONENT(scr_mouselook);

void scr_mouselook::Update() {
    rotation.y += platform::TouchInput::GetAxis("Mouse X");
    rotation.x -= platform::TouchInput::GetAxis("Mouse Y");
    // Speed scales the whole sum, so changing it turns the view at once.
    transform()->SetRotation(engine::Quat::Euler(speed * rotation.x, speed * rotation.y, 0.0f));
}

}  // namespace gameplay
