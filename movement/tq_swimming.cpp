#include "movement/tq_swimming.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqSwimming);

}  // namespace com::quillon::games
