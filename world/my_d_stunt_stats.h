#pragma once
#include "world/point_holder.h"

namespace world {

// The stunt spawner's record of a placed stunt object: its point comes free 2 s after it goes.
class myDStuntStats : public PointHolder {
public:
    static constexpr float kReleaseAfter = 2.0f;

    myDStuntStats();
};

}  // namespace world
