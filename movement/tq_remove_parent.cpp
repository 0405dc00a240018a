/*
 * Registers the component so that scene data can create it by name.
 */
#include "movement/tq_remove_parent.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqRemoveParent);

}  // namespace com::quillon::games
