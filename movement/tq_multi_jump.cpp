#include "movement/tq_multi_jump.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqMultiJump);

}  // namespace com::quillon::games
