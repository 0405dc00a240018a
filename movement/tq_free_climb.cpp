#include "movement/tq_free_climb.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqFreeClimb);

void tqFreeClimb::Interrupt() {
    if (IsOnAction()) ExitClimb();
}

}  // namespace com::quillon::games
