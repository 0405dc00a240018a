/*
 * Builds the stunt point record from kReleaseAfter and the hub's stuntObjPool, and registers it as
 * a component.
 */
#include "world/my_d_stunt_stats.h"

#include "engine/core/register_type.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

myDStuntStats::myDStuntStats() : PointHolder(kReleaseAfter, &gameplay::GameplayScript_Handler::stuntObjPool, false) {}

ENGINE_COMPONENT(myDStuntStats);

}  // namespace world
