/*
 * Registers the popup line's component name; its behaviour comes from the shared PopupRewardLine.
 */
#include "minigames/claw_machine/popup_reward_item.h"

#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ClawMachine {

ENGINE_COMPONENT_NAMED(PopupRewardItem, "ClawMachine.PopupRewardItem");

}  // namespace ClawMachine
