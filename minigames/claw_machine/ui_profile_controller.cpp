/*
 * Sets the profile bar once at start from the controller's reward rows, matching elements to rows
 * by index. Without a controller, or past the end of the shorter list, elements keep the state
 * they had.
 */
#include "minigames/claw_machine/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/claw_machine/mini_game_controller.h"

namespace ClawMachine {

ENGINE_COMPONENT_NAMED(UIProfileController, "ClawMachine.UIProfileController");

void UIProfileController::Start() {
    const MiniGameController* controller = MiniGameController::ins();
    if (!controller) return;
    for (std::size_t i = 0; i < UIProfileElements.size() && i < controller->Rewards.size(); ++i)
        if (UIProfileElements[i]) UIProfileElements[i]->SetActive(controller->Rewards[i].maxCount > 0);
}

}  // namespace ClawMachine
