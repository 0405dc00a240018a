#include "gameplay/gameplay_script_handler.h"

#include "engine/core/register_type.h"
#include "engine/ui/text.h"

namespace gameplay {

ENGINE_COMPONENT(GameplayScript_Handler);

}  // namespace gameplay
