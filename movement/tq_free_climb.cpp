#include "movement/tq_free_climb.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeClimb);

}  // namespace com::quillon::games
