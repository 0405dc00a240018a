/*
 * Keeps virtual buttons, keys, axes and fingers in one engine module, which the static functions
 * reach through Current. Presses mark pending edges and finger events join a queue; BeginFrame
 * turns both into the down and up flags and touches that queries read for that frame, and moves
 * the smoothed axes. Hold counts and raw axis values are not delayed: GetButton, GetKey and
 * GetAxisRaw see a change at once.
 */
#include "platform/touch_input/touch_input.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"
#include "engine/ui/event_system.h"

namespace platform {

namespace {

constexpr float kAxisSpeed = 3.0f;  // units a second that a smoothed axis moves

bool IsMouseAxis(const std::string& name) {
    return name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel";
}

// Looks up without inserting, so asking for an unknown name adds no entry; the callers read null
// as not pressed or zero.
template <class Map, class Key> const auto* Find(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Mouse buttons are ordinary keys numbered from Mouse0, so button 2 is key 325.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

}  // namespace

// The user interface hears the fingers from this module's frame start, so it must exist first.
TouchInput::TouchInput() { engine::EventSystem::Current(); }

TouchInput& TouchInput::Current() { return engine::Engine::Current().Module<TouchInput>(); }

bool TouchInput::GetButton(const std::string& name) {
    const Press* press = Find(Current().buttons_, name);
    return press && press->holds > 0;
}
bool TouchInput::GetButtonDown(const std::string& name) {
    const Press* press = Find(Current().buttons_, name);
    return press && press->down;
}
bool TouchInput::GetButtonUp(const std::string& name) {
    const Press* press = Find(Current().buttons_, name);
    return press && press->up;
}
// Counts registrations rather than presses, so a name offered by two controls still exists after
// one of them goes.
bool TouchInput::ButtonExists(const std::string& name) {
    const int* count = Find(Current().offered_, name);
    return count && *count > 0;
}
bool TouchInput::GetKey(KeyCode key) {
    const Press* press = Find(Current().keys_, static_cast<int>(key));
    return press && press->holds > 0;
}
bool TouchInput::GetKeyDown(KeyCode key) {
    const Press* press = Find(Current().keys_, static_cast<int>(key));
    return press && press->down;
}
bool TouchInput::GetKeyUp(KeyCode key) {
    const Press* press = Find(Current().keys_, static_cast<int>(key));
    return press && press->up;
}

bool TouchInput::anyKey() {
    const TouchInput& input = Current();
    for (const auto& [name, press] : input.buttons_)
        if (press.holds > 0) return true;
    for (const auto& [key, press] : input.keys_)
        if (press.holds > 0) return true;
    return false;
}

bool TouchInput::anyKeyDown() {
    const TouchInput& input = Current();
    for (const auto& [name, press] : input.buttons_)
        if (press.down) return true;
    for (const auto& [key, press] : input.keys_)
        if (press.down) return true;
    return false;
}

float TouchInput::GetAxis(const std::string& name) {
    const Axis* axis = Find(Current().axes_, name);
    return axis ? axis->smoothed : 0.0f;
}
float TouchInput::GetAxisRaw(const std::string& name) {
    const Axis* axis = Find(Current().axes_, name);
    return axis ? axis->raw : 0.0f;
}

engine::Vector3 TouchInput::mousePosition() { return {Current().mouse_, 0.0f}; }
bool TouchInput::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool TouchInput::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool TouchInput::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

int TouchInput::touchCount() {
    int count = 0;
    // This must be the same filter as in GetTouch, so that indices from 0 to the count minus 1
    // find a touch. A lifted finger still counts during the frame that reports its end.
    for (const auto& [id, finger] : Current().fingers_)
        if (finger.down || finger.ended) ++count;
    return count;
}

Touch TouchInput::GetTouch(int index) {
    for (const auto& [id, finger] : Current().fingers_) {
        if (!finger.down && !finger.ended) continue;
        if (index-- > 0) continue;
        Touch touch{id, finger.position, finger.position - finger.lastFramePosition, engine::Time::unscaledDeltaTime};
        // Ended is tested before Began, so a finger that lands and lifts within one frame reports
        // Ended.
        if (finger.ended) {
            touch.phase = TouchPhase::Ended;
        } else if (finger.began) {
            touch.phase = TouchPhase::Began;
            // A finger may land and move in the same frame; its first report still shows no
            // movement.
            touch.deltaPosition = engine::Vector2(0.0f);
        } else {
            touch.phase = touch.deltaPosition == engine::Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        return touch;
    }
    throw std::out_of_range("GetTouch: no touch at index " + std::to_string(index));
}

// Several controls may hold one name. Two presses take holds to 1 and then 2, and only the first
// marks a down; two releases bring it back to 0, and only the last marks an up.
void TouchInput::Hold(Press& press) {
    if (press.holds++ == 0) press.downPending = true;
}

void TouchInput::Let(Press& press) {
    // A release without a press is ignored, which keeps the count from going negative.
    if (press.holds == 0) return;
    if (--press.holds == 0) press.upPending = true;
}

// Clearing the pending flags makes an edge last one frame. A press and release between two frames
// set both down and up, so a quick tap is not lost although holds is already 0.
void TouchInput::Latch(Press& press) {
    press.down = std::exchange(press.downPending, false);
    press.up = std::exchange(press.upPending, false);
}

void TouchInput::PressButton(const std::string& name) { Hold(Current().buttons_[name]); }
void TouchInput::ReleaseButton(const std::string& name) { Let(Current().buttons_[name]); }
void TouchInput::PressKey(KeyCode key) { Hold(Current().keys_[static_cast<int>(key)]); }
void TouchInput::ReleaseKey(KeyCode key) { Let(Current().keys_[static_cast<int>(key)]); }
// A value that is not finite would drive the smoothing to one end: it reads as 0 instead.
void TouchInput::SetAxis(const std::string& name, float value) {
    Axis& axis = Current().axes_[name];
    if (std::isfinite(value)) {
        axis.raw = value;
        axis.refusedNonFinite = false;
        return;
    }
    axis.raw = 0.0f;
    // Warns once per run of bad values; a finite value arms the warning again.
    if (std::exchange(axis.refusedNonFinite, true)) return;
    engine::Debug::LogWarning(fmt::format("TouchInput: axis '{}' was set to {}, which is not finite; it reads 0",
                                          name, value));
}
void TouchInput::RegisterButton(const std::string& name) { ++Current().offered_[name]; }
void TouchInput::UnregisterButton(const std::string& name) {
    int& count = Current().offered_[name];
    if (count > 0) --count;
}

void TouchInput::TouchDown(int fingerId, const engine::Vector2& position) {
    TouchInput& input = Current();
    input.fingerOps_.push_back({FingerOp::Down, fingerId, position});
    // The id is claimed now although the event waits in the queue, so FreeFinger does not offer it
    // again in the meantime.
    input.Claim(fingerId);
}
void TouchInput::TouchMove(int fingerId, const engine::Vector2& position) {
    Current().fingerOps_.push_back({FingerOp::Move, fingerId, position});
}
void TouchInput::TouchUp(int fingerId) {
    TouchInput& input = Current();
    input.fingerOps_.push_back({FingerOp::Up, fingerId, {}});
    input.Unclaim(fingerId);
}

// Ids from 0 up to but excluding nextFinger_ are either claimed or in freeFingers_. With
// nextFinger_ at 0, claiming 1 only records it; claiming 0 then moves nextFinger_ past both, to 2.
void TouchInput::Claim(int fingerId) {
    if (!claimed_.insert(fingerId).second) return;
    if (fingerId < nextFinger_) {
        freeFingers_.erase(fingerId);
        return;
    }
    if (fingerId != nextFinger_) return;
    while (claimed_.contains(nextFinger_)) ++nextFinger_;
}

void TouchInput::Unclaim(int fingerId) {
    if (claimed_.erase(fingerId) == 0) return;
    // Ids beyond nextFinger_ need no entry, as the counter has yet to reach them; negative ids are
    // never offered.
    if (fingerId >= 0 && fingerId < nextFinger_) freeFingers_.insert(fingerId);
}

int TouchInput::FreeFinger() {
    const TouchInput& input = Current();
    return input.freeFingers_.empty() ? input.nextFinger_ : *input.freeFingers_.begin();
}

void TouchInput::ApplyFingerOps() {
    // Fingers that ended last frame have been readable for a whole frame and can go now.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.ended && !entry.second.down; });
    for (auto& [id, finger] : fingers_) {
        finger.began = false;
        finger.ended = false;
        finger.lastFramePosition = finger.position;
    }
    engine::EventSystem& ui = engine::EventSystem::Current();
    // The queue is taken out before the loop, so events that interface handlers add meanwhile wait
    // for the next frame and do not disturb the iteration.
    const std::vector<FingerOp> ops = std::exchange(fingerOps_, {});
    for (const FingerOp& op : ops) {
        Finger& finger = fingers_[op.fingerId];
        switch (op.kind) {
            case FingerOp::Down:
                // This continue goes to the next event, so a repeated down also skips the
                // interface calls below. Moves and ups of a finger that is not down are dropped
                // the same way.
                if (finger.down) continue;
                finger = Finger{op.position, op.position, true, true, false};
                // Finger 0 doubles as the mouse: it holds the left button and moves the pointer
                // position.
                if (op.fingerId == 0) Hold(keys_[static_cast<int>(KeyCode::Mouse0)]);
                break;
            case FingerOp::Move:
                if (!finger.down) continue;
                finger.position = op.position;
                break;
            case FingerOp::Up:
                if (!finger.down) continue;
                finger.down = false;
                finger.ended = true;
                if (op.fingerId == 0) Let(keys_[static_cast<int>(KeyCode::Mouse0)]);
                break;
        }
        // Set before the interface is told, so its handlers read the current position. An up event
        // carries no position, so the finger's last one is used.
        if (op.fingerId == 0) mouse_ = finger.position;
        if (op.kind == FingerOp::Down) ui.PointerDown(finger.position, op.fingerId);
        if (op.kind == FingerOp::Move) ui.PointerMove(finger.position, op.fingerId);
        if (op.kind == FingerOp::Up) ui.PointerUp(finger.position, op.fingerId);
    }
    // Indexing above creates an entry even for a stray move or up; those empty entries go here.
    std::erase_if(fingers_, [](const auto& entry) { return !entry.second.down && !entry.second.ended; });
}

void TouchInput::Smooth(const std::string& name, Axis& axis, float dt) {
    // Mouse axes take their raw value directly, without easing.
    if (IsMouseAxis(name)) {
        axis.smoothed = axis.raw;
        return;
    }
    // A reversal starts from zero rather than easing back through the old side. With smoothed at
    // 0.8, raw at -1 and a step of 0.02 seconds, the value drops to 0 and then moves to -0.06.
    if (axis.raw != 0.0f && axis.smoothed != 0.0f && (axis.raw > 0.0f) != (axis.smoothed > 0.0f)) axis.smoothed = 0.0f;
    axis.smoothed = engine::Mathf::MoveTowards(axis.smoothed, axis.raw, kAxisSpeed * dt);
}

void TouchInput::BeginFrame() {
    // Fingers first: the controls they press latch with everything else below.
    ApplyFingerOps();
    for (auto& [name, press] : buttons_) Latch(press);
    for (auto& [key, press] : keys_) Latch(press);
    // Unscaled time keeps the easing independent of the game's time scale.
    for (auto& [name, axis] : axes_) Smooth(name, axis, engine::Time::unscaledDeltaTime);
}

}  // namespace platform
