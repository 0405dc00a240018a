#pragma once
#include "movement/tq_grappling_rope.h"

namespace com::quillon::games {

// The rope on a hero without combat inputs to hold.
class tqGrapplingRopeBasic : public tqGrapplingRope {};

}  // namespace com::quillon::games
