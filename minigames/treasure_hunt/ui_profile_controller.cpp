/*
 * Hands the board's reward rows and the profile elements to ShowProfile, and does nothing while
 * there is no controller instance.
 */
#include "minigames/treasure_hunt/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/treasure_hunt/mini_game_controller.h"

namespace TreasureHunt {

ENGINE_COMPONENT_NAMED(UIProfileController, "TreasureHunt.UIProfileController");

void UIProfileController::SetActiveElements() {
    // The controller claims its instance in Awake, so this must run later.
    if (const MiniGameController* controller = MiniGameController::ins())
        minigames::ShowProfile(controller->LootboxRewards, &MiniGameController::MultiDimensionalRewards::rewardType, UIProfileElements);
}

}  // namespace TreasureHunt
