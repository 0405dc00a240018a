#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_module.h"
#include "engine/math/types.h"
#include "platform/touch_input/key_code.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    engine::Vector2 position{0.0f};
    engine::Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

enum class CursorLockMode { None, Locked, Confined };

// The touch-input package: virtual buttons, keys and axes that on-screen controls and input
// scripts press, and the fingers on the screen. Game code reads it through the static
// queries; presses and releases take effect at the start of the next frame, where each
// went-down and went-up edge lasts exactly that one frame. Finger 0 is also the mouse:
// its position is `mousePosition` and it holds mouse button 0. Fingers reach the user
// interface through the event system.
class TouchInput final : public engine::EngineModule {
public:
    TouchInput();
    static TouchInput& Current();

    // Queries.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Whether an enabled on-screen control offers the button.
    static bool ButtonExists(const std::string& name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or button held, or gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Smoothed toward the raw value at 3 units a second (at once to 0 when the raw value
    // changes sign); the mouse axes are not smoothed. Unknown axes read 0.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static engine::Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The fingers down this frame, and those lifted this frame (phase Ended).
    static int touchCount();
    static Touch GetTouch(int index);

    // Presses from controls and scripts. A button or key held by several sources stays
    // held until each has released it.
    static void PressButton(const std::string& name);
    static void ReleaseButton(const std::string& name);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetAxis(const std::string& name, float value);
    static void SetAxisZero(const std::string& name) { SetAxis(name, 0.0f); }
    static void RegisterButton(const std::string& name);
    static void UnregisterButton(const std::string& name);
    // Fingers on the screen, in screen pixels from the lower-left corner.
    static void TouchDown(int fingerId, const engine::Vector2& position);
    static void TouchMove(int fingerId, const engine::Vector2& position);
    static void TouchUp(int fingerId);
    static void PointerDown(const engine::Vector2& position) { TouchDown(0, position); }
    static void PointerMove(const engine::Vector2& position) { TouchMove(0, position); }
    static void PointerUp() { TouchUp(0); }
    // The lowest finger id not on the screen, counting those pressed since the last frame.
    static int FreeFinger();

    CursorLockMode cursorLockState = CursorLockMode::None;
    bool cursorVisible = true;

    void BeginFrame() override;

private:
    struct Press {
        int holds = 0;
        bool downPending = false;
        bool upPending = false;
        bool down = false;
        bool up = false;
    };
    struct Axis {
        float raw = 0.0f;
        float smoothed = 0.0f;
        bool refusedNonFinite = false;  // warned once, until a finite value comes
    };
    struct FingerOp {
        enum Kind { Down, Move, Up } kind;
        int fingerId;
        engine::Vector2 position;
    };
    struct Finger {
        engine::Vector2 position{0.0f};
        engine::Vector2 lastFramePosition{0.0f};
        bool down = false;
        bool began = false;
        bool ended = false;
    };

    static void Hold(Press& press);
    static void Let(Press& press);
    static void Latch(Press& press);
    void ApplyFingerOps();
    void Claim(int fingerId);
    void Unclaim(int fingerId);
    void Smooth(const std::string& name, Axis& axis, float dt);

    std::map<std::string, Press> buttons_;
    std::map<int, Press> keys_;
    std::map<std::string, Axis> axes_;
    std::map<std::string, int> offered_;
    std::vector<FingerOp> fingerOps_;
    std::map<int, Finger> fingers_;
    // Fingers down or pressed since the last frame, kept as presses come so that finding a free
    // one costs no walk over them: every id below `nextFinger_` is claimed or in `freeFingers_`.
    std::set<int> claimed_;
    std::set<int> freeFingers_;
    int nextFinger_ = 0;
    engine::Vector2 mouse_{0.0f};
};

}  // namespace platform
