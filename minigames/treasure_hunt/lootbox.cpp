/*
 * Registers the loot box component with the engine under the name "TreasureHunt.Lootbox".
 */
#include "minigames/treasure_hunt/lootbox.h"

#include "engine/core/register_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace TreasureHunt {

ENGINE_COMPONENT_NAMED(Lootbox, "TreasureHunt.Lootbox");

}  // namespace TreasureHunt
