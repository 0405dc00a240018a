/*
 * Registers the popup's result line as a component under the name "TreasureHunt.PopupRewardItem".
 */
#include "minigames/treasure_hunt/popup_reward_item.h"

#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace TreasureHunt {

ENGINE_COMPONENT_NAMED(PopupRewardItem, "TreasureHunt.PopupRewardItem");

}  // namespace TreasureHunt
