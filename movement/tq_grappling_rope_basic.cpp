/*
 * Registers tqGrapplingRopeBasic, which adds nothing to the base rope.
 */
#include "movement/tq_grappling_rope_basic.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeBasic);

}  // namespace com::quillon::games
