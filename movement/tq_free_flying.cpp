#include "movement/tq_free_flying.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlying);

}  // namespace com::quillon::games
