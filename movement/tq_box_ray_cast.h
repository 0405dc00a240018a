#pragma once
#include "movement/eph_types.h"

namespace com::quillon::games {

// Settings of a box cast and its last result.
struct tqBoxRayCast {
    bool useCast = true;
    float castDistance = 2.0f;
    float castBackoff = 0.5f;
    engine::Vector3 castOffset{0.0f};
    engine::Vector3 halfExtents{0.9f, 0.1f, 0.1f};
    tqCastInfo castInfo;

    template <class F> void Fields(F& f) {
        f("useCast", useCast);
        f("castDistance", castDistance);
        f("castBackoff", castBackoff);
        f("castOffset", castOffset);
        f("halfExtents", halfExtents);
    }
};

}  // namespace com::quillon::games
