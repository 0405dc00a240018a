#include "minigames/treasure_hunt/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/treasure_hunt/mini_game_controller.h"

namespace TreasureHunt {

ENGINE_COMPONENT_NAMED(UIProfileController, "TreasureHunt.UIProfileController");

void UIProfileController::SetActiveElements() {
    const MiniGameController* controller = MiniGameController::ins();
    if (!controller) return;
    std::vector<std::string> rows, elements;
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& row : controller->LootboxRewards) rows.push_back(minigames::CategoryName(row.rewardType));
    for (const auto& element : UIProfileElements) {
        elements.push_back(minigames::CategoryName(element.rewardType));
        objects.push_back(element.UIElement);
    }
    minigames::ShowProfileElements(rows, elements, objects);
}

}  // namespace TreasureHunt
