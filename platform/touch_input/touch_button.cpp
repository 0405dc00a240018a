#include "platform/touch_input/touch_button.h"

#include "platform/touch_input/touch_input.h"

namespace platform {

ENGINE_COMPONENT(TouchButton);

void TouchButton::OnEnable() {
    if (!buttonName.empty()) TouchInput::RegisterButton(buttonName);
}

void TouchButton::OnDisable() {
    Release();
    if (!buttonName.empty()) TouchInput::UnregisterButton(buttonName);
}

void TouchButton::OnPointerDown(engine::PointerEventData&) {
    if (held_) return;
    held_ = true;
    if (!buttonName.empty()) TouchInput::PressButton(buttonName);
    if (key != KeyCode::None) TouchInput::PressKey(key);
    if (!axisName.empty()) TouchInput::SetAxis(axisName, axisValue);
}

void TouchButton::OnPointerUp(engine::PointerEventData&) { Release(); }

void TouchButton::Release() {
    if (!held_) return;
    held_ = false;
    if (!buttonName.empty()) TouchInput::ReleaseButton(buttonName);
    if (key != KeyCode::None) TouchInput::ReleaseKey(key);
    if (!axisName.empty()) TouchInput::SetAxisZero(axisName);
}

}  // namespace platform
