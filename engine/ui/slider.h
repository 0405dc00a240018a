#pragma once
#include "engine/scene/scene_event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between `minValue` and `maxValue`, set by code or by pressing and dragging along
// the slider from left to right. `onValueChanged` runs only when the value changes.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SceneEvent<float> onValueChanged;

    template <class F> void Fields(F& f) {
        Selectable::Fields(f);
        f("minValue", minValue);
        f("maxValue", maxValue);
        f("wholeNumbers", wholeNumbers);
        f("value", value_);
        f("onValueChanged", onValueChanged);
    }

    // Always within the range, and whole when `wholeNumbers` is set.
    float value() const { return Constrain(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0.0f;
};

}  // namespace engine
