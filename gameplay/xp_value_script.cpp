/*
 * Registers XPValueScript as a component; its data lives in the header.
 */
#include "gameplay/xp_value_script.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(XPValueScript);

}  // namespace gameplay
