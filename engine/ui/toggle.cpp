/*
 * Registers Toggle and flips it on clicks while it is active and interactable, notifying listeners
 * after the state is stored.
 */
#include "engine/ui/toggle.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
