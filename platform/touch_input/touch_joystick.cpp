/*
 * Turns a finger's drag into two axis values. A press fixes the centre and counts as the first
 * drag, later drags measure from that centre, and a release or a disable sets the axes back to 0.
 * `held_` ties these together: without a press, drags and centring do nothing.
 */
#include "platform/touch_input/touch_joystick.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "platform/touch_input/touch_input.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(TouchJoystick);

void TouchJoystick::OnDisable() { Centre(); }

void TouchJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    const auto area = engine::RectTransform::ScreenRectOf(*gameObject());
    // With no screen rect, the touch point itself becomes the centre, so the stick starts at 0.
    centre_ = area ? area->center() : eventData.position;
    held_ = true;
    OnDrag(eventData);
}

void TouchJoystick::OnDrag(engine::PointerEventData& eventData) {
    // The range is a divisor, so zero or less leaves the axes as they are.
    if (!held_ || movementRange <= 0.0f) return;
    Set((eventData.position - centre_) / movementRange);
}

void TouchJoystick::OnPointerUp(engine::PointerEventData&) { Centre(); }

void TouchJoystick::Centre() {
    // A stick nobody holds must not zero axes that another source may be driving.
    if (!held_) return;
    held_ = false;
    Set(engine::Vector2(0.0f));
}

void TouchJoystick::Set(const engine::Vector2& offset) {
    if (!horizontalAxis.empty()) TouchInput::SetAxis(horizontalAxis, engine::Mathf::Clamp(offset.x, -1.0f, 1.0f));
    if (!verticalAxis.empty()) TouchInput::SetAxis(verticalAxis, engine::Mathf::Clamp(offset.y, -1.0f, 1.0f));
}

}  // namespace platform
