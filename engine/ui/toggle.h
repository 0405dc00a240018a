#pragma once
#include "engine/scene/scene_event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch; a click flips it. `onValueChanged` runs on every change of `isOn`.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<bool> onValueChanged;

    template <class F> void Fields(F& f) {
        Selectable::Fields(f);
        f("isOn", isOn_);
        f("onValueChanged", onValueChanged);
    }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = true;
};

}  // namespace engine
