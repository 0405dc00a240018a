/*
 * Registers tqGenericAction as an engine component; its behaviour comes from the base.
 */
#include "movement/tq_generic_action.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGenericAction);

}  // namespace com::quillon::games
