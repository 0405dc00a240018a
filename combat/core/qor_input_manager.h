#pragma once
#include <string>

#include "engine/math/types.h"
#include "platform/touch_input/key_code.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {

// The toolkit's one door to player input: every key, button, axis and pointer query goes
// through here to the touch-input layer, whose on-screen controls press them.
class QOR_InputManager {
public:
    static bool GetButton(const std::string& Button);
    static bool GetButtonDown(const std::string& Button);
    static bool GetButtonUp(const std::string& Button);
    static bool GetKey(platform::KeyCode key);
    static bool GetKeyDown(platform::KeyCode key);
    static bool GetKeyUp(platform::KeyCode key);
    static bool AnyKey();
    static engine::Vector3 GetMousePosition();
    static bool GetMouseButton(int Button);
    // The touch-input layer's cursor, which the toolkit cameras and panels lock, confine and hide.
    static void SetCursor(platform::CursorLockMode Lock, bool Visible);
    static bool CursorVisible();
    static float GetXAxis(const std::string& Axis);
    // The same query as GetXAxis: the caller picks the axis by name.
    static float GetYAxis(const std::string& Axis);
    static bool IsButtonSupported(const std::string&) { return true; }
    static bool IsKeySupported(platform::KeyCode) { return true; }
};

}  // namespace QORToolkit
