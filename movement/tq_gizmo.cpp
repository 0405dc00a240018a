/*
 * Registers tqGizmo as an engine component and adds no behaviour.
 */
#include "movement/tq_gizmo.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGizmo);

}  // namespace com::quillon::games
