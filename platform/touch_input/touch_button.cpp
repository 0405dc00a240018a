/*
 * Turns pointer events into holds on TouchInput. The set of pointer ids decides when: the first
 * finger in presses, the last one out calls Release, and fingers in between change nothing, so one
 * press is matched by one release.
 */
#include "platform/touch_input/touch_button.h"

#include "platform/touch_input/touch_input.h"

#include "engine/core/register_type.h"

namespace platform {

ENGINE_COMPONENT(TouchButton);

void TouchButton::OnEnable() {
    if (!buttonName.empty()) TouchInput::RegisterButton(buttonName);
}

void TouchButton::OnPointerDown(engine::PointerEventData& eventData) {
    const bool first = fingers_.empty();
    fingers_.insert(eventData.pointerId);
    if (!first) return;
    if (!buttonName.empty()) TouchInput::PressButton(buttonName);
    if (key != KeyCode::None) TouchInput::PressKey(key);
    if (!axisName.empty()) TouchInput::SetAxis(axisName, axisValue);
}

void TouchButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (fingers_.erase(eventData.pointerId) == 0 || !fingers_.empty()) return;
    Release();
}

void TouchButton::OnDisable() {
    const bool held = !fingers_.empty();
    // Emptying the set first means a late pointer up for one of these fingers finds nothing to
    // erase and cannot release a second time.
    fingers_.clear();
    if (held) Release();
    if (!buttonName.empty()) TouchInput::UnregisterButton(buttonName);
}

void TouchButton::Release() {
    if (!buttonName.empty()) TouchInput::ReleaseButton(buttonName);
    if (key != KeyCode::None) TouchInput::ReleaseKey(key);
    if (!axisName.empty()) TouchInput::SetAxisZero(axisName);
}

}  // namespace platform
