#include "movement/tq_free_flying.h"

#include "engine/core/register_type.h"
#include "movement/tq_action_start.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeFlying);

void tqFreeFlying::Start() { StartCoroutine(tqActionStart::FindInput(*this, isAvailable)); }

}  // namespace com::quillon::games
