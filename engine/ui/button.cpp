/*
 * Runs a button's wired calls on a click, unless it is inactive or not interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
