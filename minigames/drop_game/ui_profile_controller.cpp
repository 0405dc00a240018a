/*
 * Shows or hides the entries of the profile bar by passing the controller's slots, their
 * rewardType member and the bar's own elements to the shared ShowProfile.
 */
#include "minigames/drop_game/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/drop_game/mini_game_controller.h"

namespace DropGame {

ENGINE_COMPONENT_NAMED(UIProfileController, "DropGame.UIProfileController");

void UIProfileController::SetActiveElements() {
    // Without a controller instance the elements keep the state they had.
    if (const MiniGameController* controller = MiniGameController::ins())
        minigames::ShowProfile(controller->RewardSlots, &MiniGameController::MultiDimensionalArray::rewardType,
                               UIProfileElements);
}

}  // namespace DropGame
