#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace ClawMachine {

class ClawController;

// A steering button held down: it moves the claw while a finger is on it.
class ClawMoveButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::string direction;
    engine::Ref<ClawController> claw;

    template <class F> void Fields(F& f) {
        f("direction", direction);
        f("claw", claw);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace ClawMachine
