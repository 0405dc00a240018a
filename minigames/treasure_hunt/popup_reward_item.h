#pragma once
#include "minigames/common/popup_reward_line.h"

namespace TreasureHunt {

// One line of the results popup: a category's icon and the amount found.
class PopupRewardItem : public minigames::PopupRewardLine {};

}  // namespace TreasureHunt
