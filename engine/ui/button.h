#pragma once
#include "engine/scene/scene_event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// A push button: a click runs `onClick` while the button is active, enabled and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;

    template <class F> void Fields(F& f) {
        Selectable::Fields(f);
        f("onClick", onClick);
    }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
