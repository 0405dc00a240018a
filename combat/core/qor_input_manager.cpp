/*
 * Forwards button, key, mouse and axis queries to TouchInput, so callers need not use it directly.
 * No state is kept here: queries return TouchInput's answer unchanged, and cursor settings live on
 * its current instance.
 */
#include "combat/core/qor_input_manager.h"

#include "platform/touch_input/touch_input.h"

namespace QORToolkit {

using platform::TouchInput;

bool QOR_InputManager::GetButton(const std::string& Button) { return TouchInput::GetButton(Button); }
bool QOR_InputManager::GetButtonDown(const std::string& Button) { return TouchInput::GetButtonDown(Button); }
bool QOR_InputManager::GetButtonUp(const std::string& Button) { return TouchInput::GetButtonUp(Button); }
bool QOR_InputManager::GetKey(platform::KeyCode key) { return TouchInput::GetKey(key); }
bool QOR_InputManager::GetKeyDown(platform::KeyCode key) { return TouchInput::GetKeyDown(key); }
bool QOR_InputManager::GetKeyUp(platform::KeyCode key) { return TouchInput::GetKeyUp(key); }
bool QOR_InputManager::AnyKey() { return TouchInput::anyKey(); }
engine::Vector3 QOR_InputManager::GetMousePosition() { return TouchInput::mousePosition(); }
bool QOR_InputManager::GetMouseButton(int Button) { return TouchInput::GetMouseButton(Button); }

// Stores both settings on one instance, fetched once; CursorVisible reads the flag back from
// whichever instance is current when it is called.
void QOR_InputManager::SetCursor(platform::CursorLockMode Lock, bool Visible) {
    TouchInput& input = TouchInput::Current();
    input.cursorLockState = Lock;
    input.cursorVisible = Visible;
}

bool QOR_InputManager::CursorVisible() { return TouchInput::Current().cursorVisible; }

// X and Y run the same lookup, so the axis name passed in alone decides which axis is read.
float QOR_InputManager::GetXAxis(const std::string& Axis) { return TouchInput::GetAxis(Axis); }
float QOR_InputManager::GetYAxis(const std::string& Axis) { return TouchInput::GetAxis(Axis); }

}  // namespace QORToolkit
