/*
 * Keeps a slider's value in range and maps pointer positions to it. Presses and drags share one
 * path, through SetNormalizedValue to SetValue, which notifies listeners only on a change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Slider);

float Slider::Constrain(float value) const {
    // The limits may be given in reverse order, while std::clamp needs low <= high.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    // Compared as constrained: with a range of 0..1 and a stored 5, setting 1 raises no event.
    const float before = this->value();
    value_ = Constrain(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    const auto area = RectTransform::ScreenRectOf(*gameObject());
    if (!area || area->size.x <= 0.0f) return;
    // For an area starting at x = 100 and 200 wide, a pointer at 150 gives 0.25, which is 5 in a
    // range of 0..20.
    SetNormalizedValue(Mathf::Clamp01((eventData.position.x - area->position.x) / area->size.x));
}

}  // namespace engine
