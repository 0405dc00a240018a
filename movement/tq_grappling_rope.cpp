#include "movement/tq_grappling_rope.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRope);

void tqGrapplingRope::Interrupt() {
    isOnAction = false;
    isOnMoveAction = false;
}

}  // namespace com::quillon::games
