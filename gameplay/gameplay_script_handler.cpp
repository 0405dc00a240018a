#include "gameplay/gameplay_script_handler.h"

#include "engine/ui/text.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(GameplayScript_Handler);

}  // namespace gameplay
