#pragma once
#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "platform/touch_input/key_code.h"

namespace platform {

// An on-screen button: while any finger holds it, it presses its virtual button and its key,
// and sets its axis to `axisValue`. Lifting the last finger, or switching it off, releases them.
class TouchButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::string buttonName;
    KeyCode key = KeyCode::None;
    std::string axisName;
    float axisValue = 1.0f;

    template <class F> void Fields(F& f) {
        f("buttonName", buttonName);
        f("key", key);
        f("axisName", axisName);
        f("axisValue", axisValue);
    }

    bool held() const { return !fingers_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Release();

    std::set<int> fingers_;  // pointer ids now on the button
};

}  // namespace platform
