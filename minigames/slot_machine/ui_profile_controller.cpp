#include "minigames/slot_machine/ui_profile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "minigames/common/mini_game_shape.h"
#include "minigames/slot_machine/mini_game_controller.h"

namespace SlotMachine {

ENGINE_COMPONENT_NAMED(UIProfileController, "SlotMachine.UIProfileController");

void UIProfileController::SetActiveElements() {
    const MiniGameController* controller = MiniGameController::ins();
    if (!controller) return;
    std::vector<std::string> slots, elements;
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& slot : controller->SlotTypes) slots.push_back(minigames::CategoryName(slot.rewardCategory));
    for (const auto& element : UIProfileElements) {
        elements.push_back(minigames::CategoryName(element.rewardType));
        objects.push_back(element.UIElement);
    }
    minigames::ShowProfileElements(slots, elements, objects);
}

}  // namespace SlotMachine
