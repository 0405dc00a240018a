/*
 * Keeps its object straight above the target every frame, at a height that the zoom axis changes
 * within set limits.
 */
#include "movement/tq_simple_follow_top_down.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqSimpleFollowTopDown);

void tqSimpleFollowTopDown::Update() {
    if (!target) return;
    const float zoom = platform::TouchInput::GetAxis(cameraZoomInput);
    // A NaN taken into the height could stay there for good, so non-finite input is ignored.
    if (zoom != 0.0f && std::isfinite(zoom))
        height.current = engine::Mathf::Clamp(height.current - zoom * zoomSpeed, height.min, height.max);
    transform()->SetPosition(target->position() + engine::Vec::up() * height.current);
}

}  // namespace com::quillon::games
