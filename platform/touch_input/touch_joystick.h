#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace platform {

// An on-screen stick: a finger dragged from the stick's centre sets the two axes to its
// offset over `movementRange` pixels, each within -1..1; letting go centres them.
class TouchJoystick : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float movementRange = 100.0f;

    template <class F> void Fields(F& f) {
        f("horizontalAxis", horizontalAxis);
        f("verticalAxis", verticalAxis);
        f("movementRange", movementRange);
    }

    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Set(const engine::Vector2& offset);
    void Centre();

    engine::Vector2 centre_{0.0f};
    bool held_ = false;
};

}  // namespace platform
