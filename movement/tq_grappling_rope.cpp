#include "movement/tq_grappling_rope.h"

#include "engine/core/register_type.h"
#include "movement/tq_action_start.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRope);

void tqGrapplingRope::Start() { StartCoroutine(tqActionStart::FindInput(*this, isAvailable)); }

void tqGrapplingRope::Interrupt() {
    isOnAction = false;
    isOnMoveAction = false;
}

}  // namespace com::quillon::games
