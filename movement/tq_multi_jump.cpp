#include "movement/tq_multi_jump.h"

#include "engine/core/register_type.h"
#include "movement/tq_action_start.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqMultiJump);

void tqMultiJump::Start() { StartCoroutine(tqActionStart::FindInput(*this, isAvailable)); }

}  // namespace com::quillon::games
