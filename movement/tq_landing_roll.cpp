#include "movement/tq_landing_roll.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqLandingRoll);

}  // namespace com::quillon::games
