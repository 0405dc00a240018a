#include "movement/tq_landing_roll.h"

#include "engine/core/register_type.h"
#include "movement/tq_action_start.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqLandingRoll);

void tqLandingRoll::Start() { StartCoroutine(tqActionStart::FindInput(*this, isAvailable)); }

}  // namespace com::quillon::games
