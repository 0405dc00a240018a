#pragma once
#include "minigames/common/popup_reward_line.h"

namespace ClawMachine {

// One line of the results popup: a row's icon and the prizes caught.
class PopupRewardItem : public minigames::PopupRewardLine {};

}  // namespace ClawMachine
