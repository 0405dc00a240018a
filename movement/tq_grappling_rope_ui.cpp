/*
 * Writes the rope count as text and switches the background only when the requested state differs
 * from the remembered one.
 */
#include "movement/tq_grappling_rope_ui.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeUI);

// Starts from the scene's own state, so the first `SetActive` compares correctly.
void tqGrapplingRopeUI::Awake() { isActivated = background && background->activeSelf(); }

void tqGrapplingRopeUI::SetActive(bool active) {
    if (active == isActivated) return;
    isActivated = active;
    if (background) background->SetActive(active);
}

void tqGrapplingRopeUI::UpdateAmount(int currentAmount, int maxAmount) {
    if (amountText) amountText->text = fmt::format("{}/{}", currentAmount, maxAmount);
}

}  // namespace com::quillon::games
