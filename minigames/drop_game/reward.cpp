/*
 * Registers Reward with the engine under the name "DropGame.Reward".
 */
#include "minigames/drop_game/reward.h"

#include "engine/core/register_type.h"
#include "engine/ui/text.h"

namespace DropGame {

ENGINE_COMPONENT_NAMED(Reward, "DropGame.Reward");

}  // namespace DropGame
