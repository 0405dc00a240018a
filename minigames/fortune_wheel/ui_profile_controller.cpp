/*
 * Decides which profile elements are visible from the reward categories of the wheel's pieces,
 * using the shared ShowProfile.
 */
#include "minigames/fortune_wheel/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/fortune_wheel/mini_game_controller.h"

namespace FortuneWheel {

ENGINE_COMPONENT_NAMED(UIProfileController, "FortuneWheel.UIProfileController");

// Reads the rows as they are at the call, so it must be called again after categories change.
void UIProfileController::SetActiveElements() {
    if (const MiniGameController* controller = MiniGameController::ins())
        minigames::ShowProfile(controller->PiecesOfWheel, &MiniGameController::PieceFeatures::rewardCategory,
                               UIProfileElements);
}

}  // namespace FortuneWheel
