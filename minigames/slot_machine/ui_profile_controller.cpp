/*
 * Sets up a profile bar from the reward categories of the slot types; without a controller
 * instance SetActiveElements leaves the elements as they are.
 */
#include "minigames/slot_machine/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/slot_machine/mini_game_controller.h"

namespace SlotMachine {

ENGINE_COMPONENT_NAMED(UIProfileController, "SlotMachine.UIProfileController");

void UIProfileController::SetActiveElements() {
    if (const MiniGameController* controller = MiniGameController::ins())
        minigames::ShowProfile(controller->SlotTypes, &MiniGameController::MultiDimensionalArray::rewardCategory, UIProfileElements);
}

}  // namespace SlotMachine
